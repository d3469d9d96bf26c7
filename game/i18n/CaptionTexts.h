/*
 * Holds the captions as compile-time rows, one Texts per caption, and an array of pointers through
 * which a row is found by its English text. A string's position in its row decides its language,
 * so leaving one out or swapping two shows the wrong language without an error. The English string
 * is both a caption and the search key, so rewording it also changes what a caller has to look up.
 * A new row needs an entry in the array and a larger size there; a size raised without an entry
 * leaves a null pointer at the end. The array's last two entries belong to other headers, and
 * edits made there show up here.
 */
#pragma once
// The captions of our own screens in the eight languages (English, Chinese,
// Indonesian, Portuguese, Russian, Thai, Turkish, Vietnamese): the pause and
// failure buttons, the failure screens' texts, the ad and video notices, the
// raft-damage hint, and every OK. A caption that another localizer also
// writes uses that localizer's row, so both always write the same words. A
// Thai compound that libthai's dictionary splits carries a word joiner
// (U+2060) between its parts, so that no line breaks inside it.
#include "game/i18n/InventoryTexts.h"
#include "game/i18n/TutorialStepTexts.h"
#include "game/shared/Lang.h"

#include <array>

namespace game::CaptionTexts {

// The two dots belong to the key, so a text with three dots is a different one. Being inline, the
// row is one object for the whole program, and its address in the array is the same wherever the
// header is included.
inline constexpr Texts pleaseWait = {"Please wait..", "请稍候", "mohon tunggu", "por favor",
                                     "Пожалуйста",    "โปรดรอ", "lütfen bekle", "vui lòng đợi"};
// Read the strings in sequence, not by column: this layout has three to a line, so Thai, the
// sixth, ends the second line.
inline constexpr Texts noInternet = {"Internet disconnected",       "互联网已断开连接",        "Internet terputus",
                                     "Internet desconectada",       "Интернет отключен",       "อินเทอร์เน็ตถูกตัดการเชื่อมต่อ",
                                     "İnternet bağlantısı kesildi", "Internet bị ngắt kết nối"};
// The short call to mend the raft; sharkBitesRaft below is the long form that also gives the cause
// and the way to do it.
inline constexpr Texts repairRaft = {"Repair your Raft!",     "修理你的木筏!",       "Perbaiki Rakit Anda!",
                                     "Conserte sua jangada!", "Почините свой плот!", "ซ่อมแพของคุณ!",
                                     "Salınızı onarın!",      "Sửa chữa bè của bạn!"};

inline constexpr Texts resume = {"Resume",     "继续",  "Lanjutkan", "Continuar",
                                 "Продолжить", "เล่นต่อ", "Devam et",  "Tiếp tục"};
inline constexpr Texts restart = {"Restart", "重新开始", "Mulai ulang",   "Reiniciar",
                                  "Заново",  "เริ่มใหม่",   "Yeniden başla", "Chơi lại"};
// English, Indonesian, Portuguese and Vietnamese share one spelling, yet each keeps its own place,
// because the position selects the language. The language therefore cannot be told from the
// string.
inline constexpr Texts menu = {"Menu", "菜单", "Menu", "Menu", "Меню", "เมนู", "Menü", "Menu"};
// The escape in the Thai string takes exactly four hex digits, so the letters after it are not
// drawn into it. The joiner is invisible but part of the stored text, which therefore differs from
// the same words typed without it.
inline constexpr Texts barRanEmpty = {
    "A bar ran empty. Start the quest again with full strength.",
    "有一项数值耗尽了。以满状态重新开始任务。",
    "Salah satu bar habis. Mulai lagi misi dengan tenaga penuh.",
    "Uma barra se esgotou. Comece a missão de novo com força total.",
    "Одна из шкал опустела. Начните задание заново с полными силами.",
    "แถบหนึ่งหมดลงแล้ว เริ่มภารกิจใหม่ด้วยพลังเต็ม\u2060เปี่ยม", // one word, which libthai splits
    "Bir çubuk boşaldı. Göreve tam güçle yeniden başla.",
    "Một thanh đã cạn. Hãy bắt đầu lại nhiệm vụ với sức lực đầy đủ.",
};
// Laid out two to a line, so each line holds two neighbouring languages, with English and Chinese
// first.
inline constexpr Texts lostLastStage = {
    "Your raft has lost its last stage.",    "你的木筏失去了最后一层。",
    "Rakitmu kehilangan tahap terakhirnya.", "Sua jangada perdeu sua última etapa.",
    "Ваш плот лишился последней ступени.",   "แพของคุณเสียส่วนสุดท้ายไปแล้ว",
    "Salın son aşamasını kaybetti.",         "Bè của bạn đã mất tầng cuối cùng.",
};
inline constexpr Texts adMayFollow = {"An ad may follow",         "接下来可能会有广告",       "Iklan mungkin muncul",
                                      "Um anúncio pode aparecer", "Может показаться реклама", "อาจมีโฆษณาตามมา",
                                      "Bir reklam gelebilir",     "Có thể có quảng cáo"};
inline constexpr Texts watchVideo = {"Watch video",    "观看视频", "Tonton video", "Assistir vídeo",
                                     "Смотреть видео", "ดูวิดีโอ",    "Video izle",   "Xem video"};
// Each string is the watchVideo one with "+1" and two spaces in front. They are separate literals,
// so a new wording has to be made in both rows, and both spaces count in the key.
inline constexpr Texts plusOneWatchVideo = {"+1  Watch video",    "+1  观看视频",       "+1  Tonton video",
                                            "+1  Assistir vídeo", "+1  Смотреть видео", "+1  ดูวิดีโอ",
                                            "+1  Video izle",     "+1  Xem video"};
// In every language this is also the beginning of noVideoTryLater, so a lookup has to compare
// whole texts; matching by the beginning would fit both rows.
inline constexpr Texts noVideo = {
    "No video is available right now.",    "目前没有可用的视频。",        "Saat ini tidak ada video yang tersedia.",
    "Nenhum vídeo disponível no momento.", "Сейчас нет доступных видео.", "ขณะนี้ไม่มีวิดีโอให้รับชม",
    "Şu anda kullanılabilir video yok.",   "Hiện không có video nào.",
};
inline constexpr Texts noVideoTryLater = {
    "No video is available right now. Try again later.",
    "目前没有可用的视频。请稍后再试。",
    "Saat ini tidak ada video yang tersedia. Coba lagi nanti.",
    "Nenhum vídeo disponível no momento. Tente novamente mais tarde.",
    "Сейчас нет доступных видео. Попробуйте позже.",
    "ขณะนี้ไม่มีวิดีโอให้รับชม โปรดลองอีกครั้งภายหลัง",
    "Şu anda kullanılabilir video yok. Daha sonra tekrar dene.",
    "Hiện không có video nào. Hãy thử lại sau.",
};
// Kept apart from noInternet, which only reports the lost connection; this one also tells the
// player what to do to get the video.
inline constexpr Texts noInternetForVideo = {
    "No internet connection. Connect to watch a video.",
    "没有网络连接。请联网后观看视频。",
    "Tidak ada koneksi internet. Sambungkan untuk menonton video.",
    "Sem conexão com a internet. Conecte-se para assistir a um vídeo.",
    "Нет подключения к интернету. Подключитесь, чтобы посмотреть видео.",
    "ไม่มีการเชื่อมต่ออินเทอร์เน็ต เชื่อมต่อเพื่อดูวิดีโอ",
    "İnternet bağlantısı yok. Video izlemek için bağlan.",
    "Không có kết nối internet. Hãy kết nối để xem video.",
};
// The longest row: warning and instruction share one string, so the place that shows it needs room
// for several lines.
inline constexpr Texts sharkBitesRaft = {
    "The shark bites your raft and your health with it. Make a wooden plank in the inventory and mend the raft.",
    "鲨鱼在啃咬你的木筏，你的生命值也随之下降。在背包中制作一块木板来修补木筏。",
    "Hiu menggigit rakitmu dan kesehatanmu ikut berkurang. Buat papan kayu di inventaris dan perbaiki rakitnya.",
    "O tubarão morde sua jangada e sua saúde junto. Faça uma prancha de madeira no inventário e conserte a jangada.",
    "Акула грызёт ваш плот, а с ним и ваше здоровье. Сделайте доску в инвентаре и почините плот.",
    "ฉลามกัดแพของคุณ และพลังชีวิตของคุณก็ลดลงด้วย สร้างแผ่นไม้ในคลังแล้วซ่อมแพ",
    "Köpekbalığı salını ısırıyor, sağlığın da onunla azalıyor. Envanterde bir tahta yap ve salı onar.",
    "Cá mập cắn bè của bạn và máu của bạn cũng giảm theo. Hãy làm một tấm ván gỗ trong túi đồ và sửa bè.",
};

// Every row, looked up by its English text.
inline constexpr std::array<const Texts*, 17> all = {
    &pleaseWait,        &noInternet,
    &repairRaft,        &resume,
    &restart,           &menu,
    &barRanEmpty,       &lostLastStage,
    &adMayFollow,       &watchVideo,
    &plusOneWatchVideo, &noVideo,
    &noVideoTryLater,   &noInternetForVideo,
    &sharkBitesRaft,    &InventoryTexts::notenoughresources,
    &tutorialtexts::ok,
};

} // namespace game::CaptionTexts
