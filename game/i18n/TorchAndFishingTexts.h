/*
 * Holds constant rows of captions, one cell per language, which the torch and fishing localizer
 * passes to putText together with a language index. Position alone ties a cell to its language, so
 * two swapped cells still compile and show the wrong tongue. A cell left as kNotSet has null data
 * and lets the label keep its text, whereas "" has non-null data and would blank it.
 */
#pragma once
// The texts of the torch buttons and of fishing in the eight languages
// (English, Chinese, Indonesian, Portuguese, Russian, Thai, Turkish, Vietnamese).
#include "game/shared/Lang.h"

namespace game::TorchAndFishingTexts {

// Cells run left to right, then down: the fifth, Russian, opens the second line.
inline constexpr Texts takeTorch = {"Take torch",  "拿起火把", "Ambil obor",  "Pegar tocha",
                                    "Взять факел", "ถือคบเพลิง", "Meşaleyi al", "Cầm đuốc"};
inline constexpr Texts putOut = {"Put out", "熄灭", "Padamkan", "Apagar", "Потушить", "ดับไฟ", "Söndür", "Dập tắt"};
// The English is the verb, to set alight, as the other cells show; a new translation should not
// take the noun or the adjective.
inline constexpr Texts light = {"Light", "点燃", "Nyalakan", "Acender", "Зажечь", "จุดไฟ", "Yak", "Thắp lửa"};
inline constexpr Texts findSpot = {"Find a glowing fire spot",
                                   "找到发光的火点",
                                   "Temukan titik api yang bercahaya",
                                   "Encontre um ponto de fogo brilhante",
                                   "Найдите светящееся место для костра",
                                   "หาจุดไฟที่เรืองแสง",
                                   "Parlayan bir ateş noktası bul",
                                   "Tìm điểm lửa đang phát sáng"};
// While the torch burns with more than one held: lighting takes them all.
inline constexpr Texts allTorches = {
    "Lighting a spot uses up all your torches",        "点燃一处火点会用掉你所有的火把",
    "Menyalakan satu titik menghabiskan semua obormu", "Acender um ponto gasta todas as suas tochas",
    "Зажечь огонь — значит потратить все факелы",      "การจุดไฟหนึ่งจุดจะใช้คบเพลิงทั้งหมดของคุณ",
    "Bir noktayı yakmak tüm meşalelerini harcar",      "Thắp một điểm lửa sẽ dùng hết đuốc của bạn"};
// The crossbow's caption shares this table because the same localizer fills its label.
inline constexpr Texts shoot = {"Shoot", "射击", "Tembak", "Atirar", "Выстрел", "ยิง", "Ateş et", "Bắn"};
// Only the Vietnamese cell names the fish; the others are the bare verb.
inline constexpr Texts catchFish = {"Catch", "捕捉", "Tangkap", "Pegar", "Поймать", "จับ", "Yakala", "Bắt cá"};
inline constexpr Texts stopFishing = {"Stop fishing",      "停止钓鱼", "Berhenti memancing",  "Parar de pescar",
                                      "Закончить рыбалку", "หยุดตกปลา", "Balık tutmayı bırak", "Ngừng câu cá"};
// The text spells out the gesture, so it has to follow any change to the direction of the drag.
inline constexpr Texts swingRod = {"Drag sideways to swing the rod",
                                   "左右拖动来挥动鱼竿",
                                   "Geser ke samping untuk mengayunkan joran",
                                   "Arraste para o lado para balançar a vara",
                                   "Проведите в сторону, чтобы качнуть удочку",
                                   "ลากไปด้านข้างเพื่อเหวี่ยงคันเบ็ด",
                                   "Oltayı sallamak için yana sürükleyin",
                                   "Kéo sang ngang để vung cần câu"};

// The fishing button after the scene's one fish is caught.
inline constexpr Texts noFishLeft = {
    "No fish left to catch",          "已经没有鱼可钓了",        "Tidak ada ikan lagi untuk ditangkap",
    "Não há mais peixes para pescar", "Рыбы больше не осталось", "ไม่มีปลาเหลือให้จับแล้ว",
    "Tutulacak balık kalmadı",        "Không còn cá để câu"};

} // namespace game::TorchAndFishingTexts
