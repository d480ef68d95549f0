// The calm display follows the desktop's settings files while the game runs: a file written,
// replaced, edited in place or removed while a dead board flashes changes how often its colours
// change on screen, from the next colour change on.

#include "desk.h"
#include "toolkit/cell.h"
#include "ui/front/calm_display.h"
#include "ui/start/reduced_motion.h"

#include <QTest>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace zorvik::test {

namespace {
using W = WindowId;

constexpr int kTopRowPixels = kCell / 15; // barriers only: every change there is a colour change
// How long inotify may take to tell the watcher, in real time.
constexpr int kNoticeMs = 5000;

std::string dconfDatabase(const char* name) {
    std::ifstream file(std::filesystem::path(ZORVIK_UI_TEST_DATA) / "dconf" / name,
                       std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}
} // namespace

class CalmFollowsDesktop : public Desk {
protected:
    void SetUp() override {
        std::string folder =
            (std::filesystem::temp_directory_path() / "zorvik-follow-XXXXXX").string();
        ASSERT_NE(::mkdtemp(folder.data()), nullptr);
        scratch_ = folder;
        std::filesystem::create_directories(home());
    }
    void TearDown() override {
        motion_.reset();
        Desk::TearDown();
        std::filesystem::remove_all(scratch_);
    }
    std::filesystem::path home() const { return scratch_ / "config"; }

    // Level 1 dead and flashing, with the desktop's files followed as the game does.
    void dieFollowingTheDesktop() {
        motion_.emplace(home(), std::nullopt);
        start(startProgram(), motion_->asksForCalm());
        motion_->onChange([this](bool asks) { frontEnd->calmDisplay().setOn(asks); });
        openLevel("cmdLevel1");
        typeDigit('8');
        advanceBy(100);
        ASSERT_TRUE(onScreen(W::GameOver));
    }

    // As editors and settings tools do: a new file renamed over the old one.
    void replace(const std::filesystem::path& file, const std::string& text) const {
        std::filesystem::create_directories((home() / file).parent_path());
        const auto fresh = home() / (file.string() + ".new");
        std::ofstream(fresh, std::ios::binary) << text;
        std::filesystem::rename(fresh, home() / file);
    }

    // As a program that rewrites the file it opened does: the same file, truncated.
    void editInPlace(const std::filesystem::path& file, const std::string& text) const {
        std::filesystem::create_directories((home() / file).parent_path());
        std::ofstream(home() / file, std::ios::binary | std::ios::trunc) << text;
    }

    bool waitForCalm(bool on) {
        return QTest::qWaitFor([&] { return frontEnd->calmDisplay().on() == on; }, kNoticeMs);
    }

    QImage topRow() const {
        ui::GameWindow& level = window(W::Level1);
        return level.grab(QRect(0, 0, level.width(), kTopRowPixels)).toImage();
    }
    // The moments the dead board's top row changes over `ms` of the manual clock, added to
    // `changes`.
    void watch(std::int64_t ms, std::vector<std::int64_t>& changes) {
        QImage last = topRow();
        for (std::int64_t t = 0; t < ms; ++t) {
            advanceBy(1);
            QImage now = topRow();
            if (now == last) continue;
            changes.push_back(time.now());
            last = std::move(now);
        }
    }
    static std::size_t mostInASecond(const std::vector<std::int64_t>& changes) {
        std::size_t most = 0;
        for (auto it = changes.begin(); it != changes.end(); ++it)
            most =
                std::max(most, std::size_t(std::lower_bound(it, changes.end(), *it + 1000) - it));
        return most;
    }
    static std::int64_t shortestGap(const std::vector<std::int64_t>& changes) {
        std::int64_t shortest = INT64_MAX;
        for (std::size_t i = 1; i < changes.size(); ++i)
            shortest = std::min(shortest, changes[i] - changes[i - 1]);
        return shortest;
    }

private:
    std::filesystem::path scratch_;
    std::optional<ui::ReducedMotion> motion_;
};

TEST_F(CalmFollowsDesktop, ASettingWrittenWhileTheBoardFlashesCalmsItFromTheNextChange) {
    struct Case {
        const char* what;
        std::filesystem::path file;
        std::string asking, notAsking;
    };
    const Case cases[] = {
        {"kdeglobals", "kdeglobals", "[KDE]\nAnimationDurationFactor=0\n",
         "[KDE]\nAnimationDurationFactor=1\n"},
        {"settings.ini in a folder made while the game runs", "gtk-4.0/settings.ini",
         "[Settings]\ngtk-enable-animations=false\n", "[Settings]\ngtk-enable-animations=true\n"},
        {"dconf's database", "dconf/user", dconfDatabase("animations_off.db"),
         dconfDatabase("animations_on.db")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dieFollowingTheDesktop();
        ASSERT_FALSE(frontEnd->calmDisplay().on());
        std::vector<std::int64_t> free;
        watch(1000, free);
        EXPECT_GE(mostInASecond(free), 9u) << "flashing freely before";

        replace(c.file, c.asking);
        ASSERT_TRUE(waitForCalm(true)) << "the change was never noticed";
        // The last free change counts: the calm display gates from it.
        std::vector<std::int64_t> calm{free.back()};
        watch(3000, calm);
        EXPECT_LE(mostInASecond(calm), 3u);
        EXPECT_GE(calm.size(), 8u) << "the board still changes colour";
        EXPECT_GE(shortestGap(calm), ui::CalmDisplay::kGapMs);

        replace(c.file, c.notAsking);
        ASSERT_TRUE(waitForCalm(false)) << "the change back was never noticed";
        std::vector<std::int64_t> again;
        watch(1000, again);
        EXPECT_GE(mostInASecond(again), 9u) << "flashing freely again";
        std::filesystem::remove_all(home());
        std::filesystem::create_directories(home());
    }
}

// A file rewritten where it lies keeps its place in its folder: only the watch on the file
// itself sees the change.
TEST_F(CalmFollowsDesktop, ASettingEditedInPlaceIsFollowedBothWays) {
    struct Case {
        std::filesystem::path file;
        std::string asking, notAsking;
    };
    const Case cases[] = {
        {"kdeglobals", "[KDE]\nAnimationDurationFactor=0\n", "[KDE]\nAnimationDurationFactor=1\n"},
        {"gtk-3.0/settings.ini", "[Settings]\ngtk-enable-animations=false\n",
         "[Settings]\ngtk-enable-animations=true\n"},
        {"dconf/user", dconfDatabase("animations_off.db"), dconfDatabase("animations_on.db")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.string());
        editInPlace(c.file, c.notAsking);
        dieFollowingTheDesktop();
        ASSERT_FALSE(frontEnd->calmDisplay().on()) << "read at start";

        editInPlace(c.file, c.asking);
        ASSERT_TRUE(waitForCalm(true)) << "the edit was never noticed";
        std::vector<std::int64_t> calm;
        watch(3000, calm);
        EXPECT_LE(mostInASecond(calm), 3u);

        editInPlace(c.file, c.notAsking);
        ASSERT_TRUE(waitForCalm(false)) << "the edit back was never noticed";
        std::filesystem::remove_all(home());
        std::filesystem::create_directories(home());
    }
}

TEST_F(CalmFollowsDesktop, RemovingTheSettingEndsTheCalm) {
    replace("kdeglobals", "[KDE]\nAnimationDurationFactor=0\n");
    dieFollowingTheDesktop();
    ASSERT_TRUE(frontEnd->calmDisplay().on()) << "read at start";
    std::filesystem::remove(home() / "kdeglobals");
    ASSERT_TRUE(waitForCalm(false));
    std::vector<std::int64_t> changes;
    watch(1000, changes);
    EXPECT_GE(mostInASecond(changes), 9u);
}

} // namespace zorvik::test
