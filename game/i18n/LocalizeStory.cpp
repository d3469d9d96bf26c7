/*
 * Writes the story captions, the resource notice and the internet notice in the chosen language on
 * each update. The texts are rows of eight in language-index order, held here except for the
 * internet notice, whose row comes from CaptionTexts. update reads the index once and hands each
 * label, its row and the index to putText. It does not decide which caption is on screen or when
 * the story moves on.
 */
#include "game/i18n/LocalizeStory.h"

#include "game/i18n/CaptionTexts.h"
#include "game/i18n/LocalizedLabels.h"

namespace game {

namespace {
// English, Chinese, Indonesian, Portuguese, Russian, Thai, Turkish, Vietnamese.
// The English of story2a ends with a space, as it is shown.
constexpr Texts kstory1a{"happy birthday tooo youuuu",      "祝你生日快乐",
                         "selamat ulang tahun tooo youuuu", "feliz aniversário também vocêuuu",
                         "с днём рождения, ну тыууу",       "สุขสันต์วันเกิดด้วยนะ youuuu",
                         "mutlu yıllar tooo youuuu",        "chúc mừng sinh nhật bạnuuu"};
// Neighbouring literals are joined into one text; commas separate the languages, line ends do not.
// The English, Indonesian and Portuguese texts are in two pieces here. A comma lost between two
// languages would fuse them and move the later ones to the wrong index.
constexpr Texts kstory1b{
    "a beautiful 17 years old girl was travelling somewhere in carribbean sea while celebrating her birthday with "
    "family",
    "一个美丽的17岁女孩正与家人一起庆祝她生日的时候在加勒比海某处旅行",
    "Seorang gadis cantik berusia 17 tahun sedang bepergian ke suatu tempat di laut Karibia saat merayakan ulang "
    "tahunnya bersama keluarga",
    "uma linda garota de 17 anos estava viajando em algum lugar do mar do Caribe enquanto comemorava seu aniversário "
    "com a família",
    "красивая 17-летняя девочка ехала куда-то в карибское море, отмечая день рождения с семьей",
    "สาวสวยอายุ 17 ปีกำลังเดินทางไปที่ไหนสักแห่งในทะเลคาร์ริบบีนขณะฉลองวันเกิดกับครอบครัว",
    "17 yaşında güzel bir kız ailesi ile doğum gününü kutlarken Karayip Denizi'nde bir yere seyahat ediyordu",
    "một cô gái xinh đẹp 17 tuổi đã đi du lịch ở đâu đó ở biển carribbean trong khi tổ chức sinh nhật với gia đình"};
constexpr Texts kstory2a{"let me check from top floor ",
                         "让我从顶层检查",
                         "biar saya cek dari lantai atas",
                         "deixe-me verificar do último andar",
                         "позвольте мне проверить с верхнего этажа",
                         "ให้ฉันตรวจสอบจากชั้นบนสุด",
                         "en üst kattan kontrol etmeme izin ver",
                         "để tôi kiểm tra từ tầng trên cùng"};
constexpr Texts kstory2b{
    "suddenly a storm came and ship went out of control seems like the ship was going to collide with that rock",
    "突然暴风雨来了，船失控了，好像船正要撞到那块岩石上",
    "Tiba-tiba badai datang dan kapal lepas kendali sepertinya kapal itu akan bertabrakan dengan batu itu",
    "de repente veio uma tempestade e o navio saiu de controle, parece que o navio ia colidir com aquela rocha",
    "внезапно разразился шторм и корабль вышел из-под контроля, кажется, корабль собирался столкнуться с этой скалой",
    "ทันใดนั้นพายุก็เข้ามาและเรือออกจากการควบคุมดูเหมือนว่าเรือกำลังจะชนกับหินนั้น",
    "aniden bir fırtına geldi ve gemi kontrolden çıktı sanki gemi o kayaya çarpacakmış gibi",
    "đột nhiên một cơn bão đến và con tàu mất kiểm soát có vẻ như con tàu sẽ va vào tảng đá đó"};
// The note in brackets is part of the caption and is shown with it. Each language has its own, the
// Chinese one in full-width brackets.
constexpr Texts kstory3a{"i cant see anything ( in a hurry )",
                         "我什么都看不到（急着）",
                         "saya tidak bisa melihat apapun (terburu-buru)",
                         "eu não consigo ver nada (com pressa)",
                         "я ничего не вижу (тороплюсь)",
                         "ฉันมองไม่เห็นอะไรเลย (รีบร้อน)",
                         "hiçbir şey göremiyorum (aceleyle)",
                         "tôi không thể nhìn thấy gì cả (đang vội vàng)"};
// The full stop belongs to the English entry alone; the other seven texts end without one.
constexpr Texts kstory3b{
    "ship was not in control and the girl was trying to understand the situation but everything went in a sudden.",
    "船没有控制，那个女孩试图了解情况，但是一切突然",
    "kapal tidak terkendali dan gadis itu mencoba memahami situasinya tetapi semuanya berjalan dengan tiba-tiba",
    "o navio não estava no controle e a garota estava tentando entender a situação, mas tudo aconteceu de repente",
    "Корабль не контролировался, и девушка пыталась разобраться в ситуации, но все произошло внезапно",
    "เรือไม่ได้อยู่ในการควบคุมและหญิงสาวพยายามที่จะเข้าใจสถานการณ์ แต่ทุกอย่างก็ดำเนินไปอย่างกะทันหัน",
    "gemi kontrolden çıkmadı ve kız durumu anlamaya çalışıyordu ama her şey bir anda gitti",
    "con tàu không được kiểm soát và cô gái đang cố gắng hiểu tình hình nhưng mọi thứ diễn ra đột ngột"};
// Six languages repeat the same cry, and it is written out for each, since an entry set to kNotSet
// would give that language nothing to write. Chinese and Thai have their own.
constexpr Texts kstory4a{"Aaaaaarghh!", "啊！",     "Aaaaaarghh!", "Aaaaaarghh!",
                         "Aaaaaarghh!", "อ้าาาาาา!", "Aaaaaarghh!", "Aaaaaarghh!"};
// In numbers 1 to 3 the a text is a spoken line and the b text the narration. Number 4 has two
// spoken lines, so b is speech here and the narration is in c; 5 and 6 have an a text alone.
constexpr Texts kstory4b{"I'm so scared", "我很害怕", "Saya sangat takut", "Estou com tanto medo",
                         "я так напуган", "ฉันกลัวมาก", "çok korktum",       "tôi rất sợ"};
// Five texts are split over two literals: English, Indonesian, Portuguese, Russian and Vietnamese.
// The first piece ends with a space each time; dropping it would run two words together, as in
// "thingswent".
constexpr Texts kstory4c{
    "no one ever thought that it could happen everyone thought that it was the last moment of thier life and things "
    "went in chaos",
    "没有人认为这可能发生，每个人都认为这是他们生命的最后时刻，事情陷入混乱",
    "tidak ada yang pernah berpikir bahwa itu bisa terjadi. Semua orang mengira itu adalah saat terakhir dalam hidup "
    "mereka dan segalanya menjadi kacau balau",
    "ninguém nunca pensou que isso poderia acontecer, todos pensaram que era o último momento da sua vida e as coisas "
    "foram um caos",
    "никто никогда не думал, что это может произойти, все думали, что это был последний момент их жизни, и все пошло в "
    "хаос",
    "ไม่เคยมีใครคิดว่ามันจะเกิดขึ้นได้ทุกคนคิดว่ามันเป็นช่วงเวลาสุดท้ายของชีวิตของพวกเขาและสิ่งต่าง ๆ ก็วุ่นวาย",
    "kimse bunun olabileceğini düşünmedi, herkes bunun hayatının son anı olduğunu düşündü ve işler kaos içinde gitt",
    "không ai nghĩ rằng điều đó có thể xảy ra mọi người đều nghĩ rằng đó là khoảnh khắc cuối cùng của cuộc đời mình và "
    "mọi thứ trở nên hỗn loạn"};
constexpr Texts kstory5a{"someone please do something we are gonna collide with the rock",
                         "有人请做些我们要与岩石相撞的事",
                         "seseorang tolong lakukan sesuatu kita akan bertabrakan dengan batu itu",
                         "alguém por favor faça algo que vamos colidir com a rocha",
                         "кто-нибудь, пожалуйста, сделайте что-нибудь, мы собираемся столкнуться со скалой",
                         "ใครบางคนโปรดทำบางสิ่งที่เรากำลังจะชนกับก้อนหิน",
                         "birisi lütfen kayaya çarpacağımız bir şey yapsın",
                         "ai đó làm ơn làm gì đó mà chúng tôi sẽ va chạm với tảng đá"};
constexpr Texts kstory6a{"Boom", "繁荣", "Ledakan", "estrondo", "Бум", "บูม", "Boom", "Bùng nổ"};
// Not part of the story. The inventory screen's localizer reads a row of this name from
// InventoryTexts, so a change of wording here does not reach that screen.
constexpr Texts knotenoughresources{
    "not enough resources!",  "没有足够的资源！", "tidak cukup sumber daya!", "não há recursos suficientes!",
    "недостаточно ресурсов!", "ทรัพยากรไม่เพียงพอ!", "Yeterli kaynak yok!",      "Không đủ tài nguyên!"};
} // namespace

// No test is made here for whether a caption is showing. With index 6, story1a gets "mutlu yıllar
// tooo youuuu" and story4b "çok korktum". A new caption needs a label field, a row above and a
// line here.
void LocalizeStory::update() {
    // Read once, so the captions written in one pass are all in the same language.
    int language = languageIndex();
    putText(story1a, kstory1a, language);
    putText(story1b, kstory1b, language);
    putText(story2a, kstory2a, language);
    putText(story2b, kstory2b, language);
    putText(story3a, kstory3a, language);
    putText(story3b, kstory3b, language);
    putText(story4a, kstory4a, language);
    putText(story4b, kstory4b, language);
    putText(story4c, kstory4c, language);
    putText(story5a, kstory5a, language);
    putText(story6a, kstory6a, language);
    putText(notenoughresources, knotenoughresources, language);
    // The row that LocalizationQuestSystem also uses for its internet notice, so an edit to it
    // changes both.
    putText(nointernet, CaptionTexts::noInternet, language);
}

} // namespace game
