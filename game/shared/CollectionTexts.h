#pragma once
// The lines the hook appends to the collection label when it comes home, one
// per kind caught, in the eight languages (English, Chinese, Indonesian,
// Portuguese, Russian, Thai, Turkish, Vietnamese). Each starts a new line; the
// count follows the "+".
#include "game/shared/Lang.h"

namespace game::CollectionTexts {

inline constexpr Texts leaves = {"\nleaves+", "\n叶+",   "\ndaun+",   "\nfolha+",
                                 "\nлист+",   "\nใบไม้+", "\nYaprak+", "\nLá cây+"};
inline constexpr Texts plank = {"\nwood+", "\n木+", "\nkayu+", "\nmadeira+", "\nдерево+", "\nไม้+", "\nOdun+", "\ngỗ+"};
inline constexpr Texts barrel = {"\nbarrel+", "\n桶+",     "\nbarel+", "\nbarril+",
                                 "\nбочка+",  "\nบาร์เรล+", "\nvaril+", "\nthùng+"};
inline constexpr Texts metal = {"\nmetal+",  "\n金属+", "\nogam+",  "\nmetal+",
                                "\nметалл+", "\nโลหะ+", "\nmetal+", "\nkim loại+"};
inline constexpr Texts cloth = {"\ncloth+", "\n布+", "\nkain+", "\npano+", "\nткань+", "\nผ้า+", "\nkumaş+", "\nvải+"};
inline constexpr Texts bottle = {"\nwaterbottle+",     "\n水 瓶子+", "\nbotol air+", "\ngarrafa de agua+",
                                 "\nбутылка с водой+", "\nขวดน้ำ+",   "\nsu şişesi+", "\nchai nước+"};
inline constexpr Texts oil = {"\noilcan+",      "\n油壶+",       "\nKaleng minyak+", "\nlata de óleo+",
                              "\nмасло может+", "\nกระป๋องน้ำมัน+", "\nyağ tenekesi+",  "\nlon dầu+"};
inline constexpr Texts medikit = {"\ntoolkit+",        "\n工具包+",    "\nkit alat+",  "\nkit de ferramentas+",
                                  "\nИнструментарий+", "\nชุดเครื่องมือ+", "\naraç kiti+", "\nbộ công cụ+"};
inline constexpr Texts crates = {"\ncrate+", "\n箱+", "\npeti+",   "\ncaixote+",
                                 "\nящик+",  "\nลัง+", "\nsandık+", "\ncái thùng+"};
inline constexpr Texts fish = {"\nfoodcan+", "\n餐饮+",  "\nmakanan+", "\nComida+",
                               "\nеда+",     "\nอาหาร+", "\nGıda+",    "\nmón ăn+"};
inline constexpr Texts bush = {"\nbush+",  "\n灌木丛+", "\nsemak-semak+", "\narbustos+",
                               "\nкусты+", "\nพุ่มไม้+",   "\nçalılar+",     "\nbụi cây+"};

} // namespace game::CollectionTexts
