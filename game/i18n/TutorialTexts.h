/*
 * Supplies constant translations for tutorial captions and tips as Texts rows: two single rows,
 * and two arrays in which the first index chooses the entry and the position within the row
 * chooses the language. A row fits putText, which copies the chosen cell into a label. A cell left
 * at kNotSet has a null data pointer and makes putText return early; an empty literal has a
 * non-null pointer and would blank the label instead. The views point at string literals, so they
 * stay valid for the whole run and need no owner.
 */
#pragma once
// The texts of the tutorial pages and the rotating tips, in language-index
// order (English, Chinese, Indonesian, Portuguese, Russian, Thai, Turkish,
// Vietnamese). A * text begins with a tab; kNotSet keeps the label's own text.
#include "game/i18n/LocalizedLabels.h"

#include <array>

namespace game::tutorialtexts {

// Each cell is filled, so putText overwrites the label in all eight languages, unlike Next, whose
// first cell is kNotSet. The length of a view counts bytes, not characters: "注意" is two characters
// but six bytes in UTF-8, so code that cuts or measures these texts must not treat size() as a
// character count.
inline constexpr Texts Attention{"Attention", "注意",     "perhatian", "atenção",
                                 "внимание",  "ความสนใจ", "Dikkat",    "chú ý"};
// English keeps the label's own text.
inline constexpr Texts Next{kNotSet, "下一个", "lanjut", "Próximo", "следующий", "ต่อไป", "Sonraki", "kế tiếp"};

// Rows are reached by position, counted from 0: 0 explains moving, 1 and 2 the active weapon, 3
// pause, 4 the quest map, 5 the inventory, 6 the hammer, 7 the spear, 8 raft health, 9 hunger, 10
// thirst and 11 jumping into the water. Description[6] is therefore the hammer row, and its fourth
// cell the Portuguese one. Inserting a row in the middle shifts each later one, so whatever uses
// these indices must move with it. The size is fixed at 12: a thirteenth row does not compile,
// while a missing one leaves a last row of unset cells.
inline constexpr std::array<Texts, 12> Description{{
    {"Press on controller to move your character from one place to another",
     "按下控制器上的，将角色从一个位置移动到另一位置",
     "Tekan pengontrol untuk memindahkan karakter Anda dari satu tempat ke tempat lain",
     "Pressione no controlador para mover seu personagem de um lugar para outro",
     "Нажмите на контроллер, чтобы переместить вашего персонажа из одного места в другое",
     "กดบนตัวควบคุมเพื่อย้ายตัวละครของคุณจากที่หนึ่งไปอีกที่หนึ่ง",
     "Karakterinizi bir yerden diğerine taşımak için denetleyiciye basın",
     "Nhấn vào bộ điều khiển để di chuyển nhân vật của bạn từ nơi này đến nơi khác"},
    {"Press and hold to use your active weapon", "按住以使用您的活动武器",
     "Tekan dan tahan untuk menggunakan senjata aktif Anda", "Pressione e segure para usar sua arma ativa",
     "Нажмите и удерживайте, чтобы использовать активное оружие", "กดค้างเพื่อใช้อาวุธประจำกายของคุณ",
     "Aktif silahınızı kullanmak için basılı tutun", "Nhấn và giữ để sử dụng vũ khí hoạt động của bạn"},
    {"This button will help you to use your active weapon", "此按钮将帮助您使用活动的武器",
     "Tombol ini akan membantu Anda menggunakan senjata aktif Anda", "Este botão irá ajudá-lo a usar sua arma ativa",
     "Эта кнопка поможет вам использовать ваше активное оружие", "ปุ่มนี้จะช่วยให้คุณใช้อาวุธประจำกายได้",
     "Bu düğme, aktif silahınızı kullanmanıza yardımcı olacaktır",
     "Nút này sẽ giúp bạn sử dụng vũ khí chủ động của mình"},
    {"Press on pause button to pause the game", "按暂停按钮暂停游戏", "Tekan tombol pause untuk menghentikan permainan",
     "Pressione o botão de pausa para pausar o jogo", "Нажмите кнопку паузы, чтобы приостановить игру",
     "กดปุ่มหยุดชั่วคราวเพื่อหยุดเกมชั่วคราว", "Oyunu duraklatmak için duraklat düğmesine basın",
     "Nhấn vào nút tạm dừng để tạm dừng trò chơi"},
    {"Press on quest map to see your next task", "在任务图上按以查看您的下一个任务",
     "Tekan di peta pencarian untuk melihat tugas Anda selanjutnya",
     "Pressione no mapa da missão para ver sua próxima tarefa",
     "Нажмите на карту квеста, чтобы увидеть ваше следующее задание", "กดบนแผนที่เควสเพื่อดูงานต่อไปของคุณ",
     "Bir sonraki görevinizi görmek için görev haritasına basın",
     "Nhấn vào bản đồ nhiệm vụ để xem nhiệm vụ tiếp theo của bạn"},
    {"Press on inventory icon to know what you have", "按库存图标以了解您拥有什么",
     "Tekan ikon inventaris untuk mengetahui apa yang Anda miliki",
     "Pressione o ícone de inventário para saber o que você tem",
     "Нажмите на значок инвентаря, чтобы узнать, что у вас есть", "กดที่ไอคอนสินค้าคงคลังเพื่อทราบว่าคุณมีอะไรบ้าง",
     "Neye sahip olduğunuzu öğrenmek için envanter simgesine basın", "Nhấn vào biểu tượng kho để biết bạn có gì"},
    {"Use hammer to build and upgrade your raft", "用锤子建造和升级你的木筏",
     "Gunakan palu untuk membangun dan meningkatkan rakit Anda", "Use o martelo para construir e atualizar sua jangada",
     "Используйте молот, чтобы построить и улучшить свой плот", "ใช้ค้อนเพื่อสร้างและอัพเกรดแพของคุณ",
     "Salınızı inşa etmek ve yükseltmek için çekiç kullanın", "Sử dụng búa để xây dựng và nâng cấp bè của bạn"},
    {"Use spear to keep shark away from raft", "用长矛使鲨鱼远离木筏", "Gunakan tombak untuk menjauhkan hiu dari rakit",
     "Use a lança para manter o tubarão longe da jangada", "Используйте копье, чтобы держать акулу подальше от плота",
     "ใช้หอกเพื่อกันฉลามให้ห่างจากแพ", "Köpekbalığını saldan uzak tutmak için mızrak kullanın",
     "Sử dụng giáo để giữ cá mập khỏi bè"},
    {"Raft health will be decrease when ever shark attack", "鲨鱼袭击时筏子的健康状况将会降低",
     "Kesehatan rakit akan menurun bila hiu menyerang",
     "A saúde da jangada diminuirá sempre que ocorrer um ataque de tubarão",
     "Здоровье плота будет уменьшаться при нападении акулы", "สุขภาพของแพจะลดลงเมื่อฉลามโจมตี",
     "Köpekbalığı saldırısı yapıldığında sal sağlığı azalacak", "Sức khỏe bè sẽ giảm khi cá mập tấn công"},
    {"With the passage of time hunger will decrease", "随着时间的流逝，饥饿将减少",
     "Dengan berjalannya waktu rasa lapar akan berkurang", "Com o passar do tempo a fome diminuirá",
     "Со временем голод уменьшится", "เมื่อเวลาผ่านไปความหิวจะลดลง", "Zaman geçtikçe açlık azalacak",
     "Theo thời gian, cơn đói sẽ giảm"},
    {"With the passage of time thirst will decrease", "随着时间的流逝，口渴会减少",
     "Dengan berlalunya waktu rasa haus akan berkurang", "Com o passar do tempo a sede diminuirá",
     "Со временем жажда уменьшится", "เมื่อเวลาผ่านไปความกระหายจะลดลง", "Zaman geçtikçe susuzluk azalacak",
     "Theo thời gian, cơn khát sẽ giảm"},
    {"When you jump in the water your hunger and thirst decrease double time", "当您跳入水中时，您的饥饿和口渴减少两倍",
     "Ketika Anda melompat ke dalam air, rasa lapar dan haus Anda berkurang dua kali lipat",
     "Quando você pula na água, sua fome e sede diminuem o dobro",
     "Когда вы прыгаете в воду, ваш голод и жажда уменьшаются вдвое",
     "เมื่อคุณกระโดดน้ำความหิวและกระหายของคุณจะลดลงเป็นสองเท่า", "Suya atladığında açlığın ve susuzluğun iki kat azalır",
     "Khi bạn nhảy xuống nước, cơn đói và cơn khát của bạn giảm đi gấp đôi"},
}};

// The second brace pair belongs to the plain array inside std::array, and each inner pair is one
// Texts row. Each cell carries its own translated lead-in, such as "Tips:" or "Dicas:", so a label
// needs no separate prefix, and adding one would show it twice. Valid indices are 0 to 4 and
// operator[] does not promise to check them, so a rotation has to wrap: after tip 4, (4 + 1) %
// Tips.size() gives 0. Taking the count from size() also keeps a rotation right when a tip is
// added and the 5 in the type is raised.
inline constexpr std::array<Texts, 5> Tips{{
    {"Tips: Use hammer to build raft", "提示：使用锤子建造木筏", "Tips: Gunakan palu untuk membangun rakit",
     "Dicas: Use o martelo para construir a jangada", "Советы: строить плот с помощью молотка",
     "เคล็ดลับ: ใช้ค้อนเพื่อสร้างแพ", "İpuçları: Sal yapmak için çekiç kullanın", "Lời khuyên: Dùng búa để đóng bè"},
    {"Tips: Hold gun fire button for long range", "提示：长按开火按钮", "Tips: Tahan tombol tembak untuk jarak jauh",
     "Dicas: segure o botão de tiro para longo alcance", "Советы: удерживайте кнопку огня на большом расстоянии",
     "เคล็ดลับ: ถือปุ่มยิงปืนในระยะไกล", "İpuçları: Uzun menzil için silah ateş düğmesini basılı tutun",
     "Lời khuyên: Giữ nút bắn súng ở tầm xa"},
    {"Tips: Use spear to avoid shark attack", "提示：用长矛避免鲨鱼袭击",
     "Tips: Gunakan tombak untuk menghindari serangan hiu", "Dicas: Use lança para evitar o ataque de tubarão",
     "Советы: используйте копье, чтобы избежать нападения акулы", "เคล็ดลับ: ใช้หอกเพื่อหลีกเลี่ยงการโจมตีของฉลาม",
     "İpuçları: Köpekbalığı saldırısından kaçınmak için mızrak kullanın",
     "Lời khuyên: Sử dụng giáo để tránh cá mập tấn công"},
    {"Tips: Shark randomly attack be careful every time", "温馨提示：鲨鱼随机袭击每次都要小心",
     "Tips: Hiu menyerang secara acak hati-hati setiap saat",
     "Dicas: ataque de tubarão aleatoriamente, tenha cuidado todas as vezes",
     "Советы: Акула атакует случайным образом, будьте осторожны каждый раз", "เคล็ดลับ: ฉลามโจมตีแบบสุ่มระวังทุกครั้ง",
     "İpuçları: Rastgele saldıran köpekbalığı her seferinde dikkatli olun",
     "Lời khuyên: Cá mập tấn công ngẫu nhiên hãy cẩn thận mọi lúc"},
    {"Tips: Grab as much item to build a raft", "提示：抓住尽可能多的物品来建造木筏",
     "Tips: Ambil barang sebanyak-banyaknya untuk membuat rakit",
     "Dicas: pegue o máximo de itens para construir uma jangada",
     "Советы: возьмите столько же предметов, чтобы построить плот", "เคล็ดลับ: คว้าไอเท็มมาสร้างแพ",
     "İpuçları: Sal yapmak için istediğiniz kadar eşya alın", "Lời khuyên: Lấy càng nhiều đồ để đóng bè"},
}};

} // namespace game::tutorialtexts
