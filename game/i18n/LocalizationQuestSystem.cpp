/*
 * Writes the quest, raft, warning and pause texts on each update, then builds the ten level names.
 * The fixed captions go from their rows through putText; a level name is put together from a word
 * and a number, so it takes a separate path through levelName and levelLists. The index is tested
 * once at the top of update, before anything is written, and the level loop relies on that test.
 * Three of the rows are references into CaptionTexts, which LocalizeCaptions and LocalizeStory use
 * too.
 */
#include "game/i18n/LocalizationQuestSystem.h"

#include "game/i18n/CaptionTexts.h"
#include "game/i18n/LocalizedLabels.h"

namespace game {

namespace {
// English, Chinese, Indonesian, Portuguese, Russian, Thai, Turkish, Vietnamese.
// The English of raftupgradedto begins with a space, as it is shown. The
// English "wasted" notice is the text its label is built with.
constexpr Texts kquestHeading{"Quest", "寻求", "Pencarian", "Busca", "Квест", "เควส", "Görev", "Nhiệm vụ"};
constexpr Texts kHeadingCollectable{
    "Collectable items",      "收藏品",  "Barang koleksi",     "Itens colecionáveis",
    "Коллекционные предметы", "ของสะสม", "Koleksiyon öğeleri", "Các mặt hàng có thể thu thập"};
constexpr Texts kHeadingConvertable{
    "Convertible items",       "可转换项目",     "Item yang dapat dikonversi", "Itens conversíveis",
    "Конвертируемые предметы", "รายการแปลงสภาพ", "Dönüştürülebilir öğeler",    "Các mặt hàng có thể chuyển đổi"};
constexpr Texts kComingsoon{"Coming soon", "快来了",  "Segera akan datang", "Em breve",
                            "Скоро будет", "เร็ว ๆ นี้", "Çok yakında",        "Sắp có"};
constexpr Texts kfinallook{"Final look",        "最终外观",    "Tampilan terakhir", "Look final",
                           "Окончательный вид", "รูปลักษณ์สุดท้าย", "Son bakış",         "Cái nhìn cuối cùng"};
constexpr Texts kquestcompleted{"Quest Completed", "任务完成",       "Quest Selesai",    "Missão concluída",
                                "Квест завершен",  "ภารกิจเสร็จสมบูรณ์", "Görev Tamamlandı", "Nhiệm vụ đã hoàn thành"};
constexpr Texts kquestfailed{"Quest Failed",     "任务失败",    "Misi Gagal",      "Quest falhou",
                             "Квест провалился", "ภารกิจล้มเหลว", "Görev Başarısız", "Nhiệm vụ không thành công"};
// The same eight texts as kquestfailed, held as a row of its own for the second label; a change of
// wording has to be made in both.
constexpr Texts kquestfailed2{"Quest Failed",     "任务失败",    "Misi Gagal",      "Quest falhou",
                              "Квест провалился", "ภารกิจล้มเหลว", "Görev Başarısız", "Nhiệm vụ không thành công"};
constexpr Texts kraftupgradedto{
    " Raft upgraded to", "木筏升级到",  "Rakit ditingkatkan menjadi", "Balsa atualizada para",
    "Плот улучшен до",   "แพอัปเกรดเป็น", "Raft yükseltildi",           "Raft được nâng cấp lên"};
constexpr Texts knowraftlevel{"Now raft level",       "现在筏水平", "Sekarang tingkat rakit", "Agora nível de jangada",
                              "Теперь уровень плота", "ตอนนี้ระดับแพ", "Şimdi sal seviyesi",     "Bây giờ mức bè"};
constexpr Texts kalreafycrafted{"Already crafted!", "已制作 !", "Sudah dibuat !",      "Já feito !",
                                "Уже создано !",    "ฝีมือแล้ว !", "Zaten hazırlanmış !", "Đã được chế tạo !"};
// A reference, not a copy: the wording is held in CaptionTexts, and a change there reaches this
// label too. kpleasew8 and knointernet work the same way.
constexpr const Texts& krepariraft = CaptionTexts::repairRaft;
constexpr Texts krefillhunger{
    "Refill Your Hunger!", "补充饥饿!",       "Isi Ulang Rasa Lapar Anda!", "Reabasteça sua fome!",
    "Утолить голод!",      "เติมความหิวของคุณ!", "Açlığınızı Doldurun!",       "Nạp đầy cơn đói của bạn!"};
constexpr Texts krefillthirst{
    "Refill Your Thirst!", "补充口渴!",           "Isi Kembali Haus Anda!",  "Reabasteça sua sede!",
    "Утолить жажду!",      "เติมความกระหายของคุณ!", "Susuzluğunuzu Doldurun!", "Nạp đầy khát khao của bạn!"};
constexpr Texts kwasted{kNotSet, "浪费了", "Terbuang", "Desperdiçado", "Впустую", "สูญเปล่า", "Boşa", "Lãng phí"};
constexpr const Texts& kpleasew8 = CaptionTexts::pleaseWait;
constexpr Texts kloading{"Saving stats",          "保存统计", "Menyimpan statistik",     "Salvando estatísticas",
                         "Сохранение статистики", "บันทึกสถิติ",  "İstatistikleri kaydetme", "Lưu số liệu thống kê"};
constexpr const Texts& knointernet = CaptionTexts::noInternet;
constexpr Texts kraftlevelpause{"Raft level",    "筏水平", "Tingkat rakit", "Nível da jangada",
                                "Уровень плота", "ระดับแพ", "Raft seviyesi", "Mức bè"};
constexpr Texts kpausetext{"Game Paused",  "游戏暂停",     "Jeda game",      "Pausa do jogo",
                           "Пауза в игре", "หยุดเกมชั่วคราว", "Oyunu duraklat", "Tạm dừng trò chơi"};
// The word for level; the level lists read it followed by their number.
constexpr Texts kLevelWord{"Level", "水平", "Tingkat", "Nível", "Уровень", "ระดับ", "Seviye", "Cấp độ"};
} // namespace

// An index without a word gives an empty name. n is not checked but simply appended: language 4
// and n 7 give "Уровень7".
std::string LocalizationQuestSystem::levelName(int language, int n) {
    const std::string_view* word = pickText(kLevelWord, language);
    if (!word) return {};
    // The word is a string_view, so it is turned into a std::string before + appends the number.
    return std::string(*word) + std::to_string(n);
}

// The pointers go to this component's own lists, so they must not be used after it is gone, and
// writing through them changes its labels. Position n - 1 holds level n.
std::array<LocalizationQuestSystem::Labels*, 10> LocalizationQuestSystem::levelLists() {
    return {&Level1, &Level2, &Level3, &Level4, &Level5, &Level6, &Level7, &Level8, &Level9, &Level10};
}

void LocalizationQuestSystem::update() {
    const int language = languageIndex();
    // kLevelWord has all eight texts, so null here means an index outside 0..7. Without this
    // return levelName would give an empty string and the loop at the end would blank the level
    // labels.
    if (!pickText(kLevelWord, language)) return; // an unknown language leaves every label as it is
    putText(questHeading, kquestHeading, language);
    putText(HeadingCollectable, kHeadingCollectable, language);
    putText(HeadingConvertable, kHeadingConvertable, language);
    putText(Comingsoon, kComingsoon, language);
    putText(finallook, kfinallook, language);
    putText(questcompleted, kquestcompleted, language);
    putText(questfailed, kquestfailed, language);
    putText(questfailed2, kquestfailed2, language);
    putText(raftupgradedto, kraftupgradedto, language);
    putText(nowraftlevel, knowraftlevel, language);
    putText(alreafycrafted, kalreafycrafted, language);
    putText(repariraft, krepariraft, language);
    putText(refillhunger, krefillhunger, language);
    putText(refillthirst, krefillthirst, language);
    putText(wasted, kwasted, language);
    putText(pleasew8, kpleasew8, language);
    putText(loading, kloading, language);
    putText(nointernet, knointernet, language);
    putText(raftlevelpause, kraftlevelpause, language);
    putText(pausetext, kpausetext, language);

    const auto lists = levelLists();
    for (int n = 1; n <= 10; ++n) {
        // Made once per level, as all labels of a list show the same name.
        const std::string name = levelName(language, n);
        // Levels count from 1 and the array from 0, so level 10 uses element 9. The text is
        // assigned directly because a joined name is not a row that putText could pick from; empty
        // references are skipped.
        for (const auto& ref : *lists[std::size_t(n - 1)])
            if (dw::Label* l = ref.get()) l->text = name;
    }
}

} // namespace game
