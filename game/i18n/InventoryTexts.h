/*
 * Supplies the inventory's words as compile-time rows, one Texts per item, button, notice, heading
 * or description, with the language chosen by position from 0 for English to 7 for Vietnamese.
 * Item names and descriptions stand in different orders, so they pair up by identifier and never
 * by place in the file. Two descriptions are copies of earlier rows and must stay below them.
 * Being inline, each row is a single object for the whole program, which lets CaptionTexts keep
 * the address of one of them.
 */
#pragma once
// The inventory screen's texts in the eight languages (English, Chinese,
// Indonesian, Portuguese, Russian, Thai, Turkish, Vietnamese): item names,
// buttons, notices, tab headings, the two cover panes and one line per item.
#include "game/shared/Lang.h"

namespace game::InventoryTexts {

// --- item names (each goes into both of the item's label lists)
inline constexpr Texts wood = {"wood", "木", "kayu", "madeira", "дерево", "ไม้", "Odun", "gỗ"};
// Its description is Dbush, which gives the same use as Dleaf: both items go into rope.
inline constexpr Texts bush = {"bush", "衬套", "semak", "arbusto", "куст", "พุ่มไม้", "çalı", "bụi rậm"};
// The identifier is leave but the English word is "leaf", and the matching description is Dleaf. A
// search for one spelling misses the others.
inline constexpr Texts leave = {"leaf", "叶", "daun", "folha", "лист", "ใบไม้", "Yaprak", "Lá cây"};
// English, Portuguese and Turkish are all "metal", so comparing the shown word cannot tell these
// three languages apart.
inline constexpr Texts metal = {"metal", "金属", "logam", "metal", "металл", "โลหะ", "metal", "kim loại"};
inline constexpr Texts barrel = {"barrel", "桶", "barel", "barril", "бочка", "บาร์เรล", "varil", "thùng"};
inline constexpr Texts cloth = {"cloth", "布", "kain", "pano", "ткань", "ผ้า", "kumaş", "vải"};
// Six entries would fit no language set: the row runs over two source lines, and the second starts
// at index 4 with Russian.
inline constexpr Texts oilcan = {"oilcan",   "油壶", "Kaleng minyak", "lata de óleo",
                                 "масленка", "น้ำมัน", "yağ tenekesi",  "máy quét dầu"};
// Holds "crate" in spite of its identifier, and pairs with Dcrate. Renaming either one alone
// breaks the code that uses it, not the text.
inline constexpr Texts create = {"crate", "箱", "peti", "caixote", "ящик", "ลัง", "sandık", "cái thùng"};
inline constexpr Texts foodcan = {"foodcan", "食物罐",  "kaleng makanan", "lata de comida",
                                  "еда",     "foodcan", "yemek kabı",     "đồ ăn"};
inline constexpr Texts waterbottle = {"waterbottle",     "水瓶",  "botol air", "garrafa de agua",
                                      "бутылка с водой", "ขวดน้ำ", "su şişesi", "chai nước"};
// English and Indonesian use the same word, so the repeated "toolkit" at index 2 has to stay:
// removing it would move Portuguese into the Indonesian place.
inline constexpr Texts toolkit = {"toolkit",        "工具包",    "toolkit",   "kit de ferramentas",
                                  "Инструментарий", "ชุดเครื่องมือ", "araç seti", "bộ công cụ"};
// The English name is one word, while the descriptions of wood and barrel write "wooden plank"
// with a space. A text search for the item has to allow for both.
inline constexpr Texts woodenplank = {"woodenplank", "木板",     "papan kayu", "tábua de madeira",
                                      "доска",       "ไม้กระดาน", "tahta",      "ván gỗ"};
inline constexpr Texts rope = {"rope", "绳", "tali", "corda", "веревка", "เชือก", "İp", "dây thừng"};
inline constexpr Texts spear = {"spear", "矛", "tombak", "lança", "копье", "หอก", "mızrak", "thương"};
inline constexpr Texts hammer = {"hammer", "锤子", "Palu", "martelo", "молоток", "ค้อน", "çekiç", "cây búa"};
// The torch also has a notice of its own, unlocktorch, with the level written into the text.
inline constexpr Texts torch = {"torch", "火炬", "obor", "tocha", "факел", "คบเพลิง", "meşale", "đuốc"};
// The screen also lists the nails, raft pieces, wooden walls and the fishing spear.
inline constexpr Texts nails = {"nails", "钉子", "paku", "pregos", "гвозди", "ตะปู", "çivi", "đinh"};
// Written with a space in English, unlike "woodenplank", so the English name is not simply the
// identifier and cannot be derived from it.
inline constexpr Texts raftpiece = {"raft piece",  "筏块",    "potongan rakit", "peça de jangada",
                                    "часть плота", "ชิ้นส่วนแพ", "sal parçası",    "mảnh bè"};
inline constexpr Texts woodenwall = {"wooden wall",      "木墙",  "dinding kayu", "parede de madeira",
                                     "деревянная стена", "ผนังไม้", "ahşap duvar",  "tường gỗ"};
// An item apart from spear, with its own description: this one is for catching fish, the plain
// spear for keeping the shark off.
inline constexpr Texts fishingspear = {"fishing spear", "鱼叉",     "tombak ikan",   "arpão de pesca",
                                       "острога",       "หอกตกปลา", "balık zıpkını", "giáo câu cá"};

// --- buttons, title and notices
inline constexpr Texts inventoryname = {"Inventory", "库存",      "Inventaris", "Inventário",
                                        "Инвентарь", "สินค้าคงคลัง", "Envanter",   "Hàng tồn kho"};
inline constexpr Texts craftbtn = {"Craft",   "工艺",    "Kerajinan", "Construir",
                                   "Ремесло", "หัตถกรรม", "Zanaat",    "Thủ công"};
// The button and the tab headings are translated separately. Russian, for example, uses a
// different verb here than in convetitemmain, so editing one leaves the other as it was.
inline constexpr Texts convertbtn = {"Convert",        "兑换", "Mengubah",    "Converter",
                                     "Перерабатывать", "แปลง", "Dönüştürmek", "Đổi"};
// The verb for the button. The tab for usable items has its own rows, useitem and useitemmain,
// because the other languages need another word form there.
inline constexpr Texts usebtn = {"Use", "用", "Menggunakan", "Usar", "Использовать", "ใช้", "Kullanım", "Sử dụng"};
// Independent of the shop's purchase button in Localization.cpp: Chinese is 现在买 here and 采购 there,
// and a change to one does not reach the other.
inline constexpr Texts purchasenow = {"Purchase now",  "现在买",   "Membeli sekarang", "Compre agora",
                                      "Купить сейчас", "สั่งซื้อตอนนี้", "Şimdi satın al",   "Mua ngay"};
// An open sentence: English, Indonesian, Portuguese, Russian, Thai and Vietnamese stop at a
// preposition (in, di, em, в, ใน, ở), which leaves room for words after it. No column ends in a
// question mark, and one added here would stand before whatever follows.
inline constexpr Texts doyouwant = {"Do you want to purchase this item in",  "您要在购买此项目吗",
                                    "Apakah Anda ingin membeli item ini di", "Você quer comprar este item em",
                                    "Вы хотите приобрести этот товар в",     "คุณต้องการซื้อรายการนี้ใน",
                                    "Bu ürünü satın almak istiyor musunuz",  "Bạn có muốn mua mặt hàng này ở"};
// CaptionTexts keeps a pointer to this row in its lookup array, so a new wording reaches the
// captions as well. The English text serves as the key there, with its small first letter and its
// exclamation mark, and built-in labels that are looked up by it must change together with it.
inline constexpr Texts notenoughresources = {
    "not enough resources!",  "没有足够的资源！", "tidak cukup sumber daya!", "não há recursos suficientes!",
    "недостаточно ресурсов!", "ทรัพยากรไม่เพียงพอ!", "Yeterli kaynak yok!",      "Không đủ tài nguyên!"};
// Worded apart from the noVideo captions in CaptionTexts, and not part of the lookup array there.
inline constexpr Texts novideoaviable = {
    "Video not available Yet!", "视频尚不可用！", "Video belum tersedia!",     "Vídeo ainda não disponível!",
    "Видео пока недоступно!",   "ไม่มีวิดีโอ แต่!",    "Henüz video mevcut değil!", "Chưa có video!"};
// The level is written into each of the eight texts, so a torch unlocked at another level needs
// eight edits. Turkish puts the number first ("3. Seviyede"), which is why the digit cannot simply
// be added at the end of a common phrase.
inline constexpr Texts unlocktorch = {
    "Unlock At Level 3",          "在第3级解锁",   "Buka Kunci Di Level 3", "Desbloquear no nível 3",
    "Разблокируется на уровне 3", "ปลดล็อกที่ระดับ 3", "3. Seviyede Açın",      "Mở khóa ở cấp độ 3"};

// --- tab headings
inline constexpr Texts collectitemmain = {
    "Collectable items",      "收藏品",  "Barang koleksi",      "Itens colecionáveis",
    "Коллекционные предметы", "ของสะสม", "Koleksiyon ürünleri", "Các mặt hàng có thể thu thập"};
// The long heading, with the noun for items. The short one without it is convetitem, and the two
// are translated separately.
inline constexpr Texts convetitemmain = {
    "Convertible items",       "可转换项目",     "Item yang dapat dikonversi", "Itens conversíveis",
    "Конвертируемые предметы", "รายการแปลงสภาพ", "Dönüştürülebilir öğeler",    "Các mặt hàng có thể chuyển đổi"};
inline constexpr Texts useitemmain = {
    "Useable items",     "可用物品",   "Item yang bisa digunakan", "Itens utilizáveis",
    "Полезные предметы", "สิ่งของที่น่าใช้", "Kullanılabilir öğeler",    "Các mặt hàng có thể sử dụng"};
// Long form of craftableitem. Both carry the same kind of heading, so a new term for crafting has
// to go into the two rows together.
inline constexpr Texts craftableitemmain = {
    "Craftable items",      "工艺品",          "Item yang bisa dibuat", "Itens artesanais",
    "Создаваемые предметы", "รายการที่ประดิษฐ์ได้", "Üretilebilir öğeler",   "Các mặt hàng có thể chế tạo"};
// From here on come the short headings without the noun. They cannot be cut out of the long ones:
// Turkish has "Koleksiyon ürünleri" in the long row and "Tahsil edilebilir" here.
inline constexpr Texts collectitem = {"Collectable",   "收藏品", "Koleksi",           "Colecionáveis",
                                      "Коллекционный", "สะสมได้", "Tahsil edilebilir", "Sưu tầm"};
inline constexpr Texts convetitem = {"Convertible",    "可转换的", "convertiable",      "conversível",
                                     "конвертируемый", "แปลงได้",   "birleştirilebilir", "có thể chuyển đổi"};
// Russian "Полезный" is singular here and "Полезные" in the long heading, another case where the
// short form is not a piece of the long one.
inline constexpr Texts useitem = {"Useable",  "可用的", "Bisa digunakan", "Utilizável",
                                  "Полезный", "น่าใช้",   "Kullanılabilir", "Có thể sử dụng"};
inline constexpr Texts craftableitem = {"Craftable",   "精巧的",   "Bisa dibuat",  "Fabricável",
                                        "Создаваемый", "ประดิษฐ์ได้", "Üretilebilir", "Có thể chế tạo"};

// --- the two cover panes and the item descriptions
inline constexpr Texts Detailitems = {"Details for items show here",          "物品详情显示在这里",
                                      "Detail item tampil di sini",           "Os detalhes dos itens aparecem aqui",
                                      "Здесь показаны сведения о предметах",  "รายละเอียดของไอเท็มแสดงที่นี่",
                                      "Eşyaların ayrıntıları burada görünür", "Chi tiết vật phẩm hiển thị ở đây"};
// Speaks of convertible and craftable items alone, the two groups that are made from something;
// collectable and usable items are not mentioned. The order is one language per source line,
// English first.
inline constexpr Texts RequiredItems = {"Requirments for Convertible and Craftable items show here",
                                        "可转换和可制作物品的需求显示在这里",
                                        "Persyaratan item yang dapat dikonversi dan dibuat tampil di sini",
                                        "Os requisitos dos itens conversíveis e fabricáveis aparecem aqui",
                                        "Здесь показаны требования для конвертируемых и создаваемых предметов",
                                        "สิ่งที่ต้องใช้สำหรับไอเท็มที่แปลงได้และประดิษฐ์ได้แสดงที่นี่",
                                        "Dönüştürülebilir ve üretilebilir eşyaların gereksinimleri burada görünür",
                                        "Yêu cầu cho vật phẩm có thể chuyển đổi và chế tạo hiển thị ở đây"};
// Dcrate below copies this row, so a new wording for wood also changes the crate. Dbarrel says the
// same but is written out separately and does not follow.
inline constexpr Texts Dwood = {"use for making wooden plank.",
                                "用于制作木板。",
                                "untuk membuat papan kayu.",
                                "usado para fazer tábua de madeira.",
                                "используется для изготовления досок.",
                                "ใช้ทำไม้กระดาน",
                                "ahşap tahta yapmak için kullanılır.",
                                "dùng để làm ván gỗ."};
// Equal to Dwood in every column except for the closing full stop. Being a row of its own, it has
// to be edited by hand when the use of wood is reworded.
inline constexpr Texts Dbarrel = {"use for making wooden plank",
                                  "用于制作木板",
                                  "untuk membuat papan kayu",
                                  "usado para fazer tábua de madeira",
                                  "используется для изготовления досок",
                                  "ใช้ทำไม้กระดาน",
                                  "ahşap tahta yapmak için kullanılır",
                                  "dùng để làm ván gỗ"};
// A compile-time copy, so Dwood has to be declared above it. The texts are equal but the object is
// a different one: a comparison by address sees two rows. If the crate ever needs its own words,
// give it a full list here and wood stays untouched.
inline constexpr Texts Dcrate = Dwood;
// The same sentence as Dleaf with a capital first letter where the script has capitals. The rows
// are separate, so a changed use for rope-making needs both.
inline constexpr Texts Dbush = {"Use for making rope.",
                                "用于制作绳子。",
                                "Untuk membuat tali.",
                                "Usado para fazer corda.",
                                "Используется для изготовления веревки.",
                                "ใช้ทำเชือก",
                                "İp yapmak için kullanılır.",
                                "Dùng để làm dây thừng."};
// Names two uses, making items and building shelter; Dcloth names shelter alone. Two languages
// stand on each source line, so the last line holds indices 6 and 7.
inline constexpr Texts Dmetal = {
    "use for manufecture of items and shelter purpose.",  "用于制造物品和搭建庇护所。",
    "untuk membuat barang dan tempat berlindung.",        "usado para fabricar itens e abrigo.",
    "используется для изготовления предметов и укрытия.", "ใช้ผลิตไอเท็มและสร้างที่พักพิง",
    "eşya üretimi ve barınak için kullanılır.",           "dùng để chế tạo vật phẩm và làm nơi trú ẩn."};
inline constexpr Texts Dleaf = {"use for making rope.",
                                "用于制作绳子。",
                                "untuk membuat tali.",
                                "usado para fazer corda.",
                                "используется для изготовления веревки.",
                                "ใช้ทำเชือก",
                                "ip yapmak için kullanılır.",
                                "dùng để làm dây thừng."};
// The line break is no guide to the columns here: the first line holds six languages, up to Thai,
// and the second holds Turkish and Vietnamese.
inline constexpr Texts Doilcan = {
    "use for flame.",        "用于生火。",      "untuk api.", "usado para fogo.", "используется для огня.", "ใช้จุดไฟ",
    "ateş için kullanılır.", "dùng để tạo lửa."};
inline constexpr Texts Dcloth = {"use for shelter purpose.", "用于搭建庇护所。",          "untuk tempat berlindung.",
                                 "usado para abrigo.",       "используется для укрытия.", "ใช้สร้างที่พักพิง",
                                 "barınak için kullanılır.", "dùng để làm nơi trú ẩn."};
// Counterpart of Dwaterbottle: this one promises relief from hunger, the other from thirst.
// Neither gives an amount, so a change in how much an item restores needs no new text.
inline constexpr Texts Dfoodcan = {
    "use for refill hunger.", "用于补充饥饿。", "untuk mengisi rasa lapar.",        "usado para saciar a fome.",
    "утоляет голод.",         "ใช้เติมความหิว",    "açlığı gidermek için kullanılır.", "dùng để giảm cơn đói."};
// Names repair as the use, while Dhammer and Dnails name building. The shark caption in
// CaptionTexts sends the player to a wooden plank for mending, so the two texts concern different
// items.
inline constexpr Texts Dtoolkit = {"use for repair raft.",
                                   "用于修理木筏。",
                                   "untuk memperbaiki rakit.",
                                   "usado para consertar a jangada.",
                                   "используется для ремонта плота.",
                                   "ใช้ซ่อมแพ",
                                   "salı onarmak için kullanılır.",
                                   "dùng để sửa bè."};
inline constexpr Texts Dwaterbottle = {"use for refill thirst.",
                                       "用于补充口渴。",
                                       "untuk mengisi rasa haus.",
                                       "usado para matar a sede.",
                                       "утоляет жажду.",
                                       "ใช้เติมความกระหาย",
                                       "susuzluğu gidermek için kullanılır.",
                                       "dùng để giảm cơn khát."};
// Also the text of the wooden plank, through the copy in Dwoodenplank. It has to stay general: a
// word about rope here would appear under the plank too.
inline constexpr Texts Drope = {
    "use for building purpose.",       "用于建造。",       "untuk keperluan bangunan.", "usado para construção.",
    "используется для строительства.", "ใช้สำหรับการก่อสร้าง", "inşaat için kullanılır.",   "dùng cho mục đích xây dựng."};
// Differs from Dnails in the English column alone ("build raft" against "building raft"); the
// other seven texts are the same in both rows.
inline constexpr Texts Dhammer = {"use for build raft.",
                                  "用于建造木筏。",
                                  "untuk membangun rakit.",
                                  "usado para construir a jangada.",
                                  "используется для постройки плота.",
                                  "ใช้สร้างแพ",
                                  "sal inşa etmek için kullanılır.",
                                  "dùng để đóng bè."};
inline constexpr Texts Dtorch = {"use For light in raft.",
                                 "用于照亮木筏。",
                                 "untuk penerangan di rakit.",
                                 "usado para iluminar a jangada.",
                                 "используется для освещения плота.",
                                 "ใช้ให้แสงสว่างบนแพ",
                                 "salda aydınlatma için kullanılır.",
                                 "dùng để chiếu sáng trên bè."};
// Mentions the raft and the shark, so it belongs to the plain spear and would be wrong under the
// fishing spear.
inline constexpr Texts Dspear = {"use spear to defend raft from shark attack.",
                                 "用长矛保护木筏免受鲨鱼攻击。",
                                 "gunakan tombak untuk melindungi rakit dari serangan hiu.",
                                 "use a lança para defender a jangada do ataque do tubarão.",
                                 "используйте копье, чтобы защитить плот от акулы.",
                                 "ใช้หอกป้องกันแพจากการโจมตีของฉลาม",
                                 "salı köpekbalığı saldırısından korumak için mızrak kullanın.",
                                 "dùng giáo để bảo vệ bè khỏi cá mập tấn công."};
// Copies Drope, which must therefore come first. A longer text for the plank belongs in a list of
// its own here, not in Drope, or the rope would get it as well.
inline constexpr Texts Dwoodenplank = Drope;
inline constexpr Texts Dnails = {"use for building raft.",
                                 "用于建造木筏。",
                                 "untuk membangun rakit.",
                                 "usado para construir a jangada.",
                                 "используется для постройки плота.",
                                 "ใช้สร้างแพ",
                                 "sal inşa etmek için kullanılır.",
                                 "dùng để đóng bè."};
// Floors here, walls in Dwoodenwall: the sentences are built alike and differ in the part of the
// raft, so mixing up the two rows is easy to overlook.
inline constexpr Texts Draftpiece = {
    "use for building raft floors.",          "用于建造木筏地板。",
    "untuk membangun lantai rakit.",          "usado para construir o piso da jangada.",
    "используется для постройки пола плота.", "ใช้สร้างพื้นแพ",
    "sal zemini yapmak için kullanılır.",     "dùng để làm sàn bè."};
inline constexpr Texts Dwoodenwall = {
    "use for building raft walls.",           "用于建造木筏墙壁。",
    "untuk membangun dinding rakit.",         "usado para construir as paredes da jangada.",
    "используется для постройки стен плота.", "ใช้สร้างผนังแพ",
    "sal duvarları yapmak için kullanılır.",  "dùng để làm tường bè."};
// Says nothing about defence, in contrast to Dspear, so the player can tell the two spears apart
// by their descriptions.
inline constexpr Texts Dfishingspear = {
    "use for catching fish.",       "用于捕鱼。", "untuk menangkap ikan.",         "usado para pescar.",
    "используется для ловли рыбы.", "ใช้จับปลา",    "balık tutmak için kullanılır.", "dùng để bắt cá."};

} // namespace game::InventoryTexts
