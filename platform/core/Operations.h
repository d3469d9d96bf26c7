/*
 * Lets code call a component's method by its name. DW_OPERATIONS builds one static table for a
 * class, with an entry from each DW_OP; makeOperation picks the OpMaker specialization that fits
 * the method's signature and stores a plain function pointer. A caller takes the table from
 * operationTable(), looks the name up with find and passes the component and an OpArg to invoke,
 * which casts the component back to its class and unpacks the argument.
 */
#pragma once
// Operations by name: the one place where buttons, animation events, timed
// calls and the scenario runner reach a component by a string. Each component
// class lists its operations once, next to the class:
//
//   class MainMenu : public dw::Component {
//       DW_OPERATIONS(MainMenu, DW_OP(newgame), DW_OP(selectLanguage))
//   public:
//       void newgame();
//       void selectLanguage(int index);
//   };
//
// An operation takes no argument, one int or one string.
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace dw {

// A forward declaration is enough: the casts to C& below are compiled only when a class
// instantiates its own table.
class Component;

using OpArg = std::variant<std::monostate, int, std::string>;

// One table entry. It owns nothing: name points to the string literal made by DW_OP, and invoke
// comes from a lambda without captures, so entries are cheap to copy.
struct Operation {
    enum class Kind { None, Int, String };
    const char* name;
    Kind kind;
    // The cast inside is unchecked, so the component must be of the class whose table holds this
    // entry.
    void (*invoke)(Component&, const OpArg&);
};

struct OperationTable {
    std::span<const Operation> ops;
    const Operation* find(std::string_view name) const {
        // Linear search: the first of two equal names wins, and an unknown name gives null.
        for (const auto& op : ops)
            if (name == op.name) return &op;
        return nullptr;
    }
};

namespace detail {
// The invoke functions do not compare the argument with kind. They pass the OpArg on whole, so
// these two decide what an absent or differently typed value turns into.
int opArgInt(const OpArg& a);
std::string opArgString(const OpArg& a);

// Left undefined on purpose: a method with another signature, such as two ints or a non-void
// result, matches no specialization and fails to compile.
template <auto M>
struct OpMaker;
template <class C, void (C::*M)()>
struct OpMaker<M> {
    // C is deduced from the method pointer, so for an inherited method it is the base class that
    // declares it.
    static Operation make(const char* n) {
        return {n, Operation::Kind::None, [](Component& c, const OpArg&) { (static_cast<C&>(c).*M)(); }};
    }
};
template <class C, void (C::*M)(int)>
struct OpMaker<M> {
    static Operation make(const char* n) {
        return {n, Operation::Kind::Int,
                [](Component& c, const OpArg& a) { (static_cast<C&>(c).*M)(opArgInt(a)); }};
    }
};
template <class C, void (C::*M)(std::string)>
struct OpMaker<M> {
    static Operation make(const char* n) {
        return {n, Operation::Kind::String,
                [](Component& c, const OpArg& a) { (static_cast<C&>(c).*M)(opArgString(a)); }};
    }
};
// A separate pointer type from the by-value form above, though both report Kind::String. The
// string is a temporary that ends with the call, so the method must copy what it wants to keep.
template <class C, void (C::*M)(const std::string&)>
struct OpMaker<M> {
    static Operation make(const char* n) {
        return {n, Operation::Kind::String,
                [](Component& c, const OpArg& a) { (static_cast<C&>(c).*M)(opArgString(a)); }};
    }
};
} // namespace detail

template <auto M>
Operation makeOperation(const char* name) {
    return detail::OpMaker<M>::make(name);
}

} // namespace dw

// Declares the class's name, its copy for templates and its tick mask.
// Every component class starts with DW_COMPONENT or DW_OPERATIONS.
#define DW_COMPONENT_BASICS(Class)                                                                      \
public:                                                                                                 \
    const char* className() const override { return #Class; }                                          \
    std::shared_ptr<::dw::Component> cloneComponent() const override {                                \
        if constexpr (std::is_copy_constructible_v<Class>) return std::make_shared<Class>(*this);      \
        else return nullptr;                                                                            \
    }                                                                                                   \
    unsigned tickMask() const override { return ::dw::tickMaskOf<Class>(); }

// For classes without operations: every lookup in the empty table gives null. The macro ends in
// private:, so members declared after it are private until the class says otherwise.
#define DW_COMPONENT(Class)                                                                             \
    DW_COMPONENT_BASICS(Class)                                                                          \
    const ::dw::OperationTable& operationTable() const override {                                      \
        static const ::dw::OperationTable table{};                                                      \
        return table;                                                                                   \
    }                                                                                                   \
                                                                                                        \
private:

// The table is a view of ops, so both are static and ops comes first. At least one DW_OP is
// needed, as an array cannot be initialized from an empty list.
#define DW_OPERATIONS(Class, ...)                                                                       \
    DW_COMPONENT_BASICS(Class)                                                                          \
    const ::dw::OperationTable& operationTable() const override {                                      \
        using Self = Class;                                                                             \
        static const ::dw::Operation ops[] = {__VA_ARGS__};                                             \
        static const ::dw::OperationTable table{ops};                                                   \
        return table;                                                                                   \
    }                                                                                                   \
                                                                                                        \
private:

// Needs the Self alias from DW_OPERATIONS. The method's spelling becomes the operation's name, so
// renaming the method changes the string callers must use. An overloaded method does not compile
// here, since its address is ambiguous.
#define DW_OP(fn) ::dw::makeOperation<&Self::fn>(#fn)
