/*
 * Supplies the constant confirmation rows, grouped as crafts, conversions and uses;
 * MenuInventory's confirmation helpers take such a row whole, as a const Texts&. The texts are
 * complete as they stand: amounts such as +1 are typed into the literals and not worked out from a
 * recipe. A change to what a conversion yields therefore has to be repeated here in all eight
 * cells.
 */
#pragma once
// The inventory's confirmations, in the eight languages (English, Chinese,
// Indonesian, Portuguese, Russian, Thai, Turkish, Vietnamese): what a craft,
// a conversion or a use says once its loading indicator has run.
#include "game/shared/Lang.h"

namespace game::CraftTexts {

// --- crafts
inline constexpr Texts hammer = {
    "hammer is ready for use",       "锤子可以使用了", "palu siap digunakan",   "martelo está pronto para uso",
    "молоток готов к использованию", "ค้อนพร้อมใช้งาน",   "çekiç kullanıma hazır", "búa đã sẵn sàng để sử dụng"};
inline constexpr Texts torch = {
    "torch is ready for use",      "火炬可以使用了", "obor siap digunakan",    "tocha está pronta para uso",
    "факел готов к использованию", "ไฟฉายพร้อมใช้งาน", "meşale kullanıma hazır", "ngọn đuốc đã sẵn sàng để sử dụng"};
inline constexpr Texts spear = {
    "spear is ready for use",       "矛可以使用了", "tombak siap digunaka",   "lança está pronta para uso",
    "копье готово к использованию", "หอกพร้อมใช้งาน", "mızrak kullanıma hazır", "giáo đã sẵn sàng để sử dụng"};
// A row of its own beside spear, so the two tools can be worded apart; an edit to one does not
// reach the other.
inline constexpr Texts fishingSpear = {
    "Fishingspear is ready for use", "矛可以使用了", "tombak siap digunaka",   "lança está pronta para uso",
    "копье готово к использованию",  "หอกพร้อมใช้งาน", "mızrak kullanıma hazır", "giáo đã sẵn sàng để sử dụng"};

// --- conversions
inline constexpr Texts woodenPlank = {"wooden plank +1", "木板 +1",     "papan kayu +1",  "tábua de madeira +1",
                                      "доска +1",        "ไม้กระดาน +1", "ahşap tahta +1", "ván gỗ +1"};
inline constexpr Texts raftPiece = {"raft piece +1",  "筏块 +1",    "potongan rakit +1", "peça de jangada +1",
                                    "часть плота +1", "ชิ้นส่วนแพ +1", "sal parçası +1",    "mảnh bè +1"};
inline constexpr Texts woodenWall = {"Wooden wall +1",      "木墙 +1",  "dinding kayu +1", "parede de madeira +1",
                                     "деревянная стена +1", "ผนังไม้ +1", "ahşap +1",        "tường gỗ +1"};
inline constexpr Texts rope = {"rope +1",    "绳 +1",   "tali + 1", "corda +1",
                               "веревка +1", "เชือก +1", "İp +1",    "dây thừng +1"};
// The one conversion here that announces 20 instead of 1; the number has to agree with what the
// nails recipe yields.
inline constexpr Texts nails = {"nails +20",  "钉子 +20", "paku +20", "pregos +20",
                                "гвозди +20", "ตะปู +20",  "çivi +20", "đinh +20"};

// --- uses
inline constexpr Texts thirst = {"thirst refill !",  "口渴补充 !",      "isi ulang haus !",    "recarga de sede !",
                                 "утоление жажды !", "เติมความกระหาย !", "susuzluk doldurma !", "khát nước !"};
// Like thirst and raftRepair, this names no amount, so the size of a refill can change without
// touching the text.
inline constexpr Texts hunger = {"hunger refill !",   "饥饿补充 !",  "isi ulang kelaparan !", "recarga de fome !",
                                 "утоление голода !", "เติมความหิว !", "açlık dolumu !",        "cảm giác đói !"};
inline constexpr Texts raftRepair = {"raft repair !",  "筏修复!", "perbaikan rakit !", "conserto de jangada !",
                                     "ремонт плота !", "ซ่อมแพ !", "sal tamiri !",      "sửa chữa bè !"};

} // namespace game::CraftTexts
