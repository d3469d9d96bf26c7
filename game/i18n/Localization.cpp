/*
 * Keeps the menu's labels and selector marks in the chosen language by writing them again on each
 * update instead of reacting to a change. update reads the language index once, showSelectors
 * turns it into active and inactive objects, and writeTexts pairs the label fields with their rows
 * of eight texts. The choice is stored under keys::Language and not in the component, so
 * LanguageSwitch sets a value and a later update shows it. AnalyticsLanguageEvents reads the index
 * back, so it reports a new language only when it runs after LanguageSwitch.
 */
#include "game/i18n/Localization.h"

#include "game/i18n/LocalizedLabels.h"
#include "game/shared/EventReport.h"
#include "game/shared/Keys.h"
#include "game/shared/Links.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/store/Prefs.h"

namespace game {

namespace {
// English, Chinese, Indonesian, Portuguese, Russian, Thai, Turkish, Vietnamese.
// A leading \t is part of the text. The shop buttons have no English text here:
// they keep the English they are built with.
constexpr Texts kLanguagetext{"Languages", "语言", "bahasa", "língua", "язык", "ภาษา", "dil", "ngôn ngữ"};
// A text is tied to its language by position alone, so the rows must all keep the same column
// order. Index 2 picks "Pilih bahasamu", index 6 "Dilinizi seçiniz".
constexpr Texts kselectlanguage{"Select your language", "选择你的语言",  "Pilih bahasamu",   "selecione sua lingua",
                                "Выберите ваш язык",    "เลือกภาษาของคุณ", "Dilinizi seçiniz", "chọn ngôn ngữ của bạn"};
constexpr Texts kselectbtn{"Select", "选择", "Pilih", "Selecione", "Выбрать", "เลือก", "Seçiniz", "Lựa chọn"};
constexpr Texts kpleasewait{"Please wait", "请稍候", "mohon tunggu", "por favor",
                            "Пожалуйста",  "โปรดรอ", "ütfen bekle",  "\tvui lòng đợi"};
constexpr Texts kareyousure{"Are you sure", "你确定吗",  "Apakah kamu yakin", "Você tem certeza",
                            "Ты уверен",    "คุณแน่ใจไหม", "Emin misiniz",      "Bạn có chắc không"};
constexpr Texts kdeletesavedata{
    "You want to erase all existing data",       "您要删除所有现有数据",
    "Anda ingin menghapus semua data yang ada",  "Você deseja apagar todos os dados existentes",
    "Вы хотите стереть все существующие данные", "คุณต้องการลบข้อมูลที่มีอยู่ทั้งหมด",
    "Mevcut tüm verileri silmek istiyorsunuz",   "Bạn muốn xóa tất cả dữ liệu hiện có"};
// The tab goes with single entries, not with a whole row: here the Chinese, Turkish and Vietnamese
// texts have it and the other five do not.
constexpr Texts kLoading{"Loading",  "\t装货",   "Memuat",       "Carregando",
                         "загрузка", "กำลังโหลด", "\tYükleniyor", "\tĐang tải"};
constexpr Texts kloadingresources{"Loading resources", "加载资源",        "memuat sumber daya",   "carregando recursos",
                                  "загрузка ресурсов", "กำลังโหลดทรัพยากร", "kaynaklar yükleniyor", "tải tài nguyên"};
constexpr Texts kcalculatingresources{
    "Calculating compilers", "计算编译器",        "menghitung kompiler",       "calculando compiladores",
    "расчетные компиляторы", "การคำนวณคอมไพเลอร์", "derleyiciler hesaplanıyor", "tính toán trình biên dịch"};
constexpr Texts kconnectingtowifi{"Connecting to wifi",        "连接到wifi",          "menghubungkan ke wifi",
                                  "conectando ao wi-fi",       "подключение к Wi-Fi", "เชื่อมต่อกับ wifi",
                                  "kablosuz ağa bağlanılıyor", "kết nối với wifi"};
constexpr Texts kconnected{"Connected", "连接的", "terhubung", "conectada", "связано", "เชื่อมต่อ", "bağlı", "kết nối"};
constexpr Texts knotconnected{"Not connected", "未连接",     "Tidak terhubung", "não conectado",
                              "Не подключен",  "ไม่ได้เชื่อมต่อ", "bağlı değil",     "không kết nối"};
constexpr Texts kStartbtn{"Start", "开始", "Mulailah", "começar", "Начало", "เริ่มต้น", "Başlat", "khởi đầu"};
constexpr Texts kcontinuebtn{"Continue",   "\t继续",     "terus",    "continuar",
                             "Продолжать", "ดำเนินการต่อ", "devam et", "tiếp tục"};
constexpr Texts kExitbtn{"Quit", "\t退出", "berhenti", "Sair", "уволиться", "เลิก", "çıkmak", "bỏ cuộc"};
constexpr Texts kExitDlable{"Do you want to quit the game",
                            "\t你想退出游戏吗",
                            "apakah kamu ingin keluar dari permainan",
                            "você quer sair do jogo",
                            "ты хочешь выйти из игры?",
                            "คุณต้องการออกจากเกมไหม",
                            "oyundan çıkmak istiyor musun",
                            "bạn có muốn thoát khỏi trò chơi"};
constexpr Texts kLevelNumber{"Level", "\t水平", "tingkat", "nível", "уровень", "ระดับ", "seviye", "cấp độ"};
constexpr Texts kreward{"Reward",         "奖励",  "Penghargaan", "recompensa",
                        "вознаграждение", "รางวัล", "ödül",        "phần thưởng"};
constexpr Texts kTaptocollectreward{"Tap to collect your reward",           "\t点按即可收集奖励",
                                    "ketuk untuk mengumpulkan hadiah Anda", "toque para coletar sua recompensa",
                                    "нажмите, чтобы получить награду",      "แตะเพื่อรับรางวัลของคุณ",
                                    "ödülünüzü almak için dokunun",         "nhấn để nhận phần thưởng của bạn"};
constexpr Texts kcollectreward{"Collect", "收集", "mengumpulkan", "recolher", "собирать", "เก็บ", "oplamak", "sưu tầm"};
// With kNotSet in column 0 there is nothing to write for index 0. The placeholder has to stay, as
// leaving it out would move the Chinese text to index 0.
constexpr Texts kpurchasebtn{kNotSet, "采购", "membeli", "compra", "покупка", "ซื้อ", "satın alma", "mua"};
constexpr Texts ksurvivalbtn{kNotSet,           "生存包",       "paket bertahan hidup", "pacote de sobrevivência",
                             "пакет выживания", "แพ็คเอาชีวิตรอด", "hayatta kalma paketi", "gói sinh tồn"};
constexpr Texts kbasicbtn{kNotSet,         "\t基本包装", "paket dasar", "pacote básico",
                          "базовый пакет", "แพ็คพื้นฐาน",   "temel paket", "gói cơ bản"};
constexpr Texts kLimitedoffer{
    kNotSet,        "限量优惠",       "penawaran terbatas", "oferta limitada", "ограниченное предложение",
    "ข้อเสนอที่ จำกัด", "Sınırlı teklif", "\tđề nghị hạn chế"};

// A row holds no language number; its place in kReports decides which language it stands for.
struct LanguageReport {
    const char* logLine;
    const char* event;
};
// Must follow the column order of the texts and cover 0 to 7, the range AnalyticsLanguageEvents
// lets through. Index 4 logs "Rus language selected" and sends "Lang_Rus".
constexpr LanguageReport kReports[8] = {
    {"Eng language selected", "Lang_Eng"},   {"Chi language selected", "Lang_Chi"},
    {"Indo language selected", "Lang_Indo"}, {"Port language selected", "Lang_Port"},
    {"Rus language selected", "Lang_Rus"},   {"Thai language selected", "Lang_Thai"},
    {"Turk language selected", "Lang_Turk"}, {"Viet language selected", "Lang_Viet"},
};

// "Collect" only goes onto the reward box while its claim button can be used.
bool rewardClaimable() {
    // Looked up by name on each call, so no pointer is kept that could outlive the box. The cast
    // gives null for a null pointer as well as for a component of another type, and the return
    // below then answers false.
    auto* box = dynamic_cast<RewardBoxLink*>(dw::World::current().findComponentByName("TimedRewardPanel"));
    return box && box->claimable();
}
} // namespace

// One index serves both steps, so the marks and the texts agree within a frame.
void Localization::update() {
    int language = languageIndex();
    showSelectors(language);
    writeTexts(language);
}

// Sets each mark on every pass, so the previous language's mark goes out without having to be
// remembered. With language 3, element 3 goes on and the others off; an index that matches no
// element turns them all off.
void Localization::showSelectors(int language) {
    for (size_t i = 0; i < languageselector.size(); ++i) {
        bool chosen = language == int(i);
        // An empty slot is skipped but still counts, so the elements after it keep their language.
        if (auto* o = languageselector[i].get()) o->setActive(chosen);
        // The loading marks share this loop, whose length comes from languageselector; the test
        // keeps the index inside their list when it is the shorter one.
        if (i < bgselectorloading.size())
            if (auto* o = bgselectorloading[i].get()) o->setActive(chosen);
    }
}

void Localization::writeTexts(int language) {
    putText(Languagetext, kLanguagetext, language);
    putText(selectlanguage, kselectlanguage, language);
    putText(selectbtn, kselectbtn, language);
    putText(pleasewait, kpleasewait, language);
    putText(areyousure, kareyousure, language);
    putText(deletesavedata, kdeletesavedata, language);
    putText(Loading, kLoading, language);
    putText(loadingresources, kloadingresources, language);
    putText(calculatingresources, kcalculatingresources, language);
    putText(connectingtowifi, kconnectingtowifi, language);
    putText(connected, kconnected, language);
    putText(notconnected, knotconnected, language);
    putText(Startbtn, kStartbtn, language);
    putText(continuebtn, kcontinuebtn, language);
    putText(Exitbtn, kExitbtn, language);
    putText(ExitDlable, kExitDlable, language);
    putText(LevelNumber, kLevelNumber, language);
    putText(reward, kreward, language);
    putText(Taptocollectreward, kTaptocollectreward, language);
    // Asked anew on each pass. While the box can't be claimed the label is left alone, so what
    // other code shows there is not overwritten.
    if (rewardClaimable()) putText(collectreward, kcollectreward, language);
    putText(purchasebtn, kpurchasebtn, language);
    putText(survivalbtn, ksurvivalbtn, language);
    putText(basicbtn, kbasicbtn, language);
    putText(Limitedoffer, kLimitedoffer, language);
}

// Touches no label itself. The value is a column number of the texts, so 0 to 7 are the ones that
// have an entry.
void Localization::LanguageSwitch(int value) { keys::Language.set(value); }

void Localization::AnalyticsLanguageEvents() {
    int language = languageIndex();
    // kReports has eight rows, and another index would read outside it; such an index is neither
    // logged nor sent.
    if (language < 0 || language > 7) return;
    const LanguageReport& r = kReports[language];
    dw::log(r.logLine);
    analytics::send(r.event);
}

} // namespace game
