// Every caption of both scenes reads in the player's language: built in
// English and again in each other language, no label shows the same words in
// both, apart from the few texts that are the same in every language (the
// game's name, the language names, numbers) and texts the game shows as given.
#include "tests/game/inventory/InventorySceneFixture.h"
#include "game/i18n/TutorialStepTexts.h"

#include <cctype>
#include <set>

namespace inventorytest {
namespace {

class Captions : public InventoryScene {
protected:
    // Path and text of every label with words in it, shown or not, in build order.
    std::vector<std::pair<std::string, std::string>> labels(int scene, int language) {
        dw::Prefs::setInt("Language", language);
        dw::Prefs::setInt("Quests", 3);
        world.loadSceneNow(scene);
        frame();
        frame();
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& o : world.objects()) {
            if (o->isDestroyed()) continue;
            auto* l = o->getComponent<dw::Label>();
            // A label kept hidden by its own flag is one language's copy of a caption.
            if (!l || !o->activeSelf() || !hasWords(l->text)) continue;
            out.emplace_back(path(*o), l->text);
        }
        return out;
    }
    static bool hasWords(const std::string& t) {
        int run = 0;
        for (unsigned char c : t) {
            run = std::isalpha(c) ? run + 1 : 0;
            if (run >= 3) return true;
        }
        return false;
    }
    static std::string path(const dw::GameObject& o) {
        std::string p = o.name();
        for (const dw::GameObject* up = o.parent(); up; up = up->parent()) p = up->name() + "/" + p;
        return p;
    }
};

TEST_F(Captions, EveryCaptionIsInEveryLanguage) {
    struct Same {
        int language; // -1: every language
        const char* text;
    };
    const Same same[] = {
        // the game's name and the language names, in every language
        {-1, "DRIFTWOOD"},
        {-1, "English"},
        {-1, "Bahasa Indonesia"},
        {-1, "Português"},
        {-1, "Tiếng Việt"},
        {-1, "Türkçe"},
        // texts the game shows as they are, in every language
        {-1, "collect!"},
        {-1, "rope +1"},
        {-1, "Aaaaaarghh!"},
        {6, "Boom"},
        // words that are the same in that language
        {2, "toolkit"},
        {3, "metal"},
        {5, "foodcan"},
        {6, "metal"},
        {2, "Menu"},
        {3, "Menu"},
        {7, "Menu"},
    };
    const auto allowed = [&](int language, const std::string& text) {
        for (const Same& s : same)
            if ((s.language < 0 || s.language == language) && text == s.text) return true;
        return false;
    };
    for (int scene : {0, 1}) {
        const auto english = labels(scene, 0);
        std::set<std::string> inEnglish;
        for (const auto& [p, t] : english) inEnglish.insert(p + "\n" + t);
        for (int language = 1; language < 8; ++language)
            for (const auto& [p, t] : labels(scene, language))
                if (inEnglish.count(p + "\n" + t) && !allowed(language, t))
                    ADD_FAILURE() << "scene " << scene << ", language " << language << ": " << p << " still reads \""
                                  << t << "\"";
    }
}

// The OK of every panel, button and tick, shown or not, is the language's own
// word: the row the tutorial's panels write.
TEST_F(Captions, EveryOkIsTheLanguagesOwnWord) {
    const game::Texts& ok = *game::tutorialtexts::stepText("ok");
    for (int quest : {0, 3}) {
        dw::Prefs::setInt("Quests", quest);
        for (int scene : {0, 1}) {
            std::vector<std::string> oks; // the paths that read "OK" in English
            for (int language = 0; language < 8; ++language) {
                dw::Prefs::setInt("Language", language);
                world.loadSceneNow(scene);
                frame();
                frame();
                std::vector<std::string> here;
                for (const auto& o : world.objects()) {
                    auto* l = o->isDestroyed() ? nullptr : o->getComponent<dw::Label>();
                    if (!l) continue;
                    if (language == 0 && l->text == "OK") oks.push_back(path(*o));
                    if (l->text == "OK" || l->text == ok[std::size_t(language)]) here.push_back(path(*o));
                    if (language > 0 && l->text == "OK" && ok[std::size_t(language)] != "OK")
                        ADD_FAILURE() << "scene " << scene << ", quest " << quest << ", language " << language
                                      << ": " << path(*o) << " reads OK";
                }
                if (language > 0) {
                    EXPECT_EQ(here, oks) << "scene " << scene << ", language " << language;
                }
            }
            if (scene == 1) {
                EXPECT_GT(oks.size(), 10u) << "the tutorial's panels and ticks";
            }
        }
    }
}

} // namespace
} // namespace inventorytest
