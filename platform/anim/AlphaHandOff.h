#pragma once
// Alpha keys fade what the object shows on the UI: a CanvasGroup if it has
// one, otherwise the colours of its Image and Label.
namespace dw {
class GameObject;
namespace detail {
void setAlpha(GameObject& target, float alpha);
} // namespace detail
} // namespace dw
