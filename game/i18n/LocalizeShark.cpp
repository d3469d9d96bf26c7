/*
 * Keeps the shark tutorials, the repair captions and the walking hint in the chosen language by
 * writing all seven texts every frame, whether or not their panels are showing. The texts are
 * constant rows with one slot per language, and update reads the index once for all of them, so
 * the labels change language together.
 */
#include "game/i18n/LocalizeShark.h"

#include "game/i18n/LocalizedLabels.h"

namespace game {

namespace {
// English, Chinese, Indonesian, Portuguese, Russian, Thai, Turkish, Vietnamese.
constexpr Texts ksharkTitle{"Shark!", "鲨鱼！", "Hiu!", "Tubarão!", "Акула!", "ฉลาม!", "Köpekbalığı!", "Cá mập!"};
// Neighbouring literals without a comma join into one text: the English is two pieces, so nine
// literals fill eight slots. A comma lost after the English would join it to the Chinese and move
// the later languages one slot forward, so that index 1 showed Indonesian.
constexpr Texts kspearTutorial{
    "The shark is biting your raft! Craft a spear in the inventory, take it in hand and thrust it at the shark to "
    "drive it away.",
    "鲨鱼正在咬你的木筏！在背包中制作一支长矛，拿在手中刺向鲨鱼，把它赶走。",
    "Hiu sedang menggigit rakitmu! Buat tombak di inventaris, pegang, lalu tusukkan ke hiu untuk mengusirnya.",
    "O tubarão está mordendo sua jangada! Crie uma lança no inventário, segure-a e golpeie o tubarão para afastá-lo.",
    "Акула кусает ваш плот! Создайте копьё в инвентаре, возьмите его в руку и ударьте акулу, чтобы прогнать её.",
    "ฉลามกำลังกัดแพของคุณ! สร้างหอกในกระเป๋า ถือไว้ในมือ แล้วแทงฉลามเพื่อไล่มันไป",
    "Köpekbalığı salını ısırıyor! Envanterde bir mızrak yap, eline al ve köpekbalığını uzaklaştırmak için ona sapla.",
    "Cá mập đang cắn bè của bạn! Hãy chế tạo một cây giáo trong túi đồ, cầm lên tay và đâm cá mập để đuổi nó đi."};
// Twelve literals make eight texts here, as English, Indonesian, Portuguese and Russian are split
// in two. Each first piece ends with a space; without it the joined words would run together, as
// in "torepair".
constexpr Texts kraftTutorial{
    "The shark has knocked a piece out of your raft. Make a wooden plank, choose the plank and walk to the gap to "
    "repair it.",
    "鲨鱼撞掉了你木筏的一块。制作一块木板，选择木板，走到缺口处修理它。",
    "Hiu telah merusak sebagian rakitmu. Buat papan kayu, pilih papan itu, lalu berjalanlah ke celahnya untuk "
    "memperbaikinya.",
    "O tubarão arrancou um pedaço da sua jangada. Faça uma tábua de madeira, escolha a tábua e vá até o buraco para "
    "consertá-lo.",
    "Акула выбила кусок вашего плота. Сделайте деревянную доску, выберите её и подойдите к пролому, чтобы починить "
    "его.",
    "ฉลามชนแพของคุณจนชิ้นส่วนหลุดไป ทำแผ่นไม้ เลือกแผ่นไม้ แล้วเดินไปที่ช่องโหว่เพื่อซ่อมแซม",
    "Köpekbalığı salından bir parça kopardı. Tahta bir kalas yap, kalası seç ve onarmak için boşluğa yürü.",
    "Cá mập đã húc văng một mảnh bè của bạn. Hãy làm một tấm ván gỗ, chọn tấm ván và đi đến chỗ hổng để sửa nó."};
constexpr Texts krepairCaption{"Repair", "修理", "Perbaiki", "Consertar", "Починить", "ซ่อม", "Onar", "Sửa"};
constexpr Texts kplankCaption{"Plank", "木板", "Papan", "Tábua", "Доска", "แผ่นไม้", "Kalas", "Tấm ván"};
constexpr Texts kwalkTitle{"Attention", "注意", "perhatian", "atenção", "внимание", "ความสนใจ", "Dikkat", "chú ý"};
constexpr Texts kwalkText{"Walk to the glowing spot on the raft.",
                          "走到木筏上发光的地方。",
                          "Berjalanlah ke titik yang bercahaya di rakit.",
                          "Caminhe até o ponto brilhante na jangada.",
                          "Подойдите к светящемуся месту на плоту.",
                          "เดินไปยังจุดที่เรืองแสงบนแพ",
                          "Saldaki parlayan noktaya yürü.",
                          "Hãy đi đến chỗ phát sáng trên bè."};
} // namespace

// sharkTitle is a list, so one row serves the titles of the tutorials, while the other six fields
// are single labels. The index is passed on as it is, with no range test here.
void LocalizeShark::update() {
    const int language = languageIndex();
    putText(sharkTitle, ksharkTitle, language);
    putText(spearTutorial, kspearTutorial, language);
    putText(raftTutorial, kraftTutorial, language);
    putText(repairCaption, krepairCaption, language);
    putText(plankCaption, kplankCaption, language);
    putText(walkTitle, kwalkTitle, language);
    putText(walkText, kwalkText, language);
}

} // namespace game
