/*
 * Drives the lucky wheel through the booted game's screens and checks what the player sees against
 * what is stored. The fixture replaces the game's clock with one the tests set, so seven-hour
 * waits and changes of day take no real time. A test boots the game, then opens the wheel from the
 * lobby, and state prepared in PlayerPrefs has to be there before that opening, because the refill
 * and the free rewards are worked out then. Results are read back from the wheel's labels and
 * buttons, the reward popup, the store, PlayerPrefs and the report.
 */
#include <cmath>
#include <string>
#include <vector>

#include "ScreenLoopSupport.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/data/DataLuckyWheel.h"
#include "game/flow/LocalDateTime.h"
#include "game/flow/MetaReport.h"
#include "game/ui/LuckyWheel.h"

namespace game_test {
namespace {

using game::LocalDateTime;
using game::LuckyWheel;
using game::TypeDialogReward;
using game::TypeEquipment;
using game::TypeGift;

class ScreenWheelTest : public ScreenLoopTest {
protected:
    // The report is cleared because its counts are compared with exact numbers. The start time is
    // set before the clock is installed, so the clock has a valid date from its first reading.
    void SetUp() override {
        ScreenLoopTest::SetUp();
        game::MetaReport::Clear();
        SetNow("2026-12-29T10:00:00");
        LocalDateTime::SetClock([this] {
            // With followGameTime_ off the clock stands still at now_ however many frames run.
            // With it on, the engine's unscaled time is added, cut to whole seconds: 3.2 s played
            // adds 3.
            const int64_t played = followGameTime_ ? int64_t(engine::Time::unscaledTimeExact) : 0;
            return LocalDateTime::FromCalendarSeconds(now_ + played);
        });
    }
    // The text must be a readable date and time, since the parsed result is used without a check.
    void SetNow(const char* text) { now_ = LocalDateTime::Parse(text)->CalendarSeconds(); }
    void Advance(int64_t seconds) { now_ += seconds; }

    static LuckyWheel& Wheel() { return *Ui().LuckeyWheel.Get(); }
    static game::DataLuckyWheel& Data() { return *Store().DataLuckyWheel; }
    static bool Interactable(const engine::Handle<engine::Button>& button) { return button->interactable; }
    static bool ClockShown() { return Wheel().objClockFreeSpin->activeInHierarchy(); }
    static std::string ClockText() { return Wheel().txtClockFreeSpin->text; }
    // Brings an angle into 0 to 360. fmod keeps the sign of its input, so -45 stays -45 and needs
    // the extra turn to become 315, while 405 simply becomes 45.
    static float Normalised(float degrees) {
        float d = std::fmod(degrees, 360.f);
        return d < 0.f ? d + 360.f : d;
    }
    void OpenWheel() {
        Press(Lobby().btnLuckySpin.Get());
        ASSERT_TRUE(Wheel().IsShow());
    }
    void CloseWheel() {
        Press(Wheel().btnClose.Get());
        ASSERT_FALSE(Wheel().IsShow());
    }

    // The base time in calendar seconds. SetNow replaces it, Advance adds to it, and the installed
    // clock reads it on each call, so a change takes effect at once.
    int64_t now_ = 0;
    bool followGameTime_ = false;  // the clock runs on with the frames
};

TEST_F(ScreenWheelTest, AFreeSpinWaitsSevenHoursOnTheClockAndComesBackWithinASecond) {
    followGameTime_ = true;
    Boot();
    ASSERT_TRUE(Shown(Lobby().btnLuckySpin.Get()));
    OpenWheel();
    EXPECT_TRUE(Interactable(Wheel().btnFreeSpin));
    EXPECT_TRUE(Interactable(Wheel().btnVideoSpin));
    EXPECT_EQ(Wheel().txtNumberDaily->text, std::to_string(Data().NumberSpinDaily));
    EXPECT_FALSE(ClockShown());

    // Taken before the press, because Press runs two frames and the following clock may cross into
    // the next second meanwhile. That is why the stored time may differ by one second.
    const int64_t pressedAt = LocalDateTime::Now().CalendarSeconds();
    Press(Wheel().btnFreeSpin.Get());
    EXPECT_TRUE(Wheel().IsSpinning());
    EXPECT_FALSE(Interactable(Wheel().btnFreeSpin));
    EXPECT_FALSE(Interactable(Wheel().btnVideoSpin));
    EXPECT_TRUE(ClockShown());
    EXPECT_EQ(ClockText(), "07H 00M");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("FreeSpin", 1), 0);
    const auto stored = LocalDateTime::Parse(engine::PlayerPrefs::GetString("TimeSpinFreeWheel", ""));
    ASSERT_TRUE(stored);
    EXPECT_NEAR(double(stored->CalendarSeconds() - pressedAt), 0.0, 1.0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("NumberWatchVideoSpin", 0), 1);

    // Half way the wheel turns, its prizes do not.
    TickSeconds(1.5f);
    // slotWheel already holds the drawn slot while the wheel is turning, so the resting angle is
    // known in advance and the wheel must not be there yet.
    const float turned = Normalised(Wheel().wheel->localEulerAngles().z);
    EXPECT_GT(std::fabs(turned - 45.f * float(Wheel().slotWheel)), 1.f);
    for (const auto& view : Wheel().listItemRewards)
        EXPECT_NEAR(view->iconReward->transform()->rotation().eulerAngles().z, 0.f, 0.01f);

    // Together with the 1.5 s above this makes 3.2 s, by which time the spin has ended.
    TickSeconds(1.7f);
    ASSERT_FALSE(Wheel().IsSpinning());
    // Slot k comes to rest at 45 × k degrees, the free spin is spent and the video spins stay.
    EXPECT_NEAR(Normalised(Wheel().wheel->localEulerAngles().z), 45.f * float(Wheel().slotWheel), 0.05f);
    EXPECT_FALSE(Interactable(Wheel().btnFreeSpin));
    EXPECT_TRUE(Interactable(Wheel().btnVideoSpin));
    EXPECT_EQ(ClockText(), "06H 59M");  // three one-second ticks on real time
    // The slot is drawn at random, so an item may have opened the popup or coins may have been
    // paid without one. It is answered here so that the wheel's own buttons can be pressed again.
    if (RewardPopup().IsShow()) Press(RewardPopup().btnClaim.Get());

    // About 61 s have now passed since the press: seven hours less 61 s is 6:58:59, and the label
    // drops the seconds.
    TickSeconds(58.f);
    EXPECT_EQ(ClockText(), "06H 58M");
    CloseWheel();

    // The game is closed for seven hours; the wheel, opened again, waits no more.
    Advance(7 * 3600);
    OpenWheel();
    // On opening, the countdown is already gone but the button is still off. It comes on with the
    // wheel's next one-second tick, hence the 1.05 s.
    EXPECT_FALSE(ClockShown());
    EXPECT_FALSE(Interactable(Wheel().btnFreeSpin));
    TickSeconds(1.05f);
    EXPECT_TRUE(Interactable(Wheel().btnFreeSpin));
    EXPECT_FALSE(ClockShown());
}

// An amount never covers its prize's icon, at rest or at any turn of the wheel.
TEST_F(ScreenWheelTest, EveryAmountStaysClearOfItsIconAtEveryTurn) {
    Boot();
    OpenWheel();
    // Counts the labels really compared. Without it the test would pass even if no label were
    // visible.
    int labels = 0;
    for (int degrees = 0; degrees < 360; degrees += 5) {
        Wheel().wheel->SetLocalEulerAngles({0.f, 0.f, float(degrees)});
        // A frame runs after the turn so that icons and labels take their new places before their
        // rectangles are read.
        Tick();
        for (const auto& view : Wheel().listItemRewards) {
            if (!view->txtNumberCoin->gameObject()->activeInHierarchy()) continue;
            ++labels;
            const engine::Rect icon = view->iconReward->GetComponent<engine::RectTransform>()->ScreenRect();
            const engine::Rect label =
                view->txtNumberCoin->GetComponent<engine::RectTransform>()->ScreenRect();
            // Two rectangles are apart if, on either axis, one starts at or beyond the other's
            // end. Shared edges count as apart: an icon from x 10 to 50 and a label starting at 50
            // do not overlap.
            const bool apart = label.x >= icon.x + icon.width || icon.x >= label.x + label.width ||
                               label.y >= icon.y + icon.height || icon.y >= label.y + label.height;
            EXPECT_TRUE(apart) << view->txtNumberCoin->text << " at " << degrees << " degrees";
        }
    }
    EXPECT_GT(labels, 0);
}

TEST_F(ScreenWheelTest, EverySlotIsEquallyLikely) {
    Boot();
    const int slots = int(Data().ListDataRewrds.size());
    ASSERT_EQ(slots, LuckyWheel::NUMBER_PIECE_OF_WHEEL);
    constexpr int kSpins = 8000;
    // The fixed seed makes the draws the same on each run, so the result cannot change by chance.
    engine::Random::InitState(20261229);
    std::vector<int> counts(size_t(slots), 0);
    for (int i = 0; i < kSpins; ++i) {
        const int slot = Data().GetIdLuckyWheel();
        // Fatal checks, because the slot is used as an index into counts just below.
        ASSERT_GE(slot, 0);
        ASSERT_LT(slot, slots);
        ++counts[size_t(slot)];
    }
    // With 8 slots this is 1000 draws a slot. A slot drawn 1030 times adds 30 × 30 / 1000 = 0.9 to
    // the sum. The limit below holds for 8 slots only and has to change if their number does.
    const double expected = double(kSpins) / slots;
    double chi2 = 0.0;
    for (int c : counts)
        chi2 += (c - expected) * (c - expected) / expected;
    // The 1 % critical value of chi-square with 7 degrees of freedom.
    EXPECT_LT(chi2, 18.475) << "chi-square " << chi2;
    // Keeps the value in the test report even when the test passes.
    RecordProperty("chi_square", std::to_string(chi2));
}

TEST_F(ScreenWheelTest, TheVideoAllowanceRefillsOnTheFirstOpeningOfANewCalendarDay) {
    struct Row {
        const char* name;
        const char* stored;
        const char* now;
        bool refilled;
    };
    // What counts is the calendar date, not the time elapsed: 90 seconds across midnight refill
    // the allowance, almost 16 hours within one day do not. A stored date later than today gives
    // no refill either.
    const Row rows[] = {
        {"later the same day", "2026-12-29T08:00:00", "2026-12-29T23:59:59", false},
        {"just after midnight", "2026-12-29T23:59:00", "2026-12-30T00:00:30", true},
        {"days later", "2026-12-20T12:00:00", "2026-12-29T09:00:00", true},
        {"never refilled", "", "2026-12-29T09:00:00", true},
        {"unreadable", "29/12/2026 08:00", "2026-12-29T09:00:00", true},
        {"the clock set back", "2026-12-30T08:00:00", "2026-12-29T09:00:00", false},
    };
    Boot();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Starting from nothing left, the number shown after opening tells whether the refill took
        // place.
        engine::PlayerPrefs::SetInt("NumberWatchDailyVideo", 0);
        engine::PlayerPrefs::SetString("TimeLoginSpinVideo", row.stored);
        SetNow(row.now);
        OpenWheel();
        const int expected = row.refilled ? Data().NumberSpinDaily : 0;
        EXPECT_EQ(Wheel().txtNumberDaily->text, std::to_string(expected));
        EXPECT_EQ(Interactable(Wheel().btnVideoSpin), row.refilled);
        // The clock stands still here, so a refill stores exactly row.now. Without a refill the
        // old text must stay untouched.
        EXPECT_EQ(engine::PlayerPrefs::GetString("TimeLoginSpinVideo", ""),
                  row.refilled ? row.now : row.stored);
        CloseWheel();
    }
}

TEST_F(ScreenWheelTest, AVideoSpinSpendsOneOfTheDayAndCountsTowardsTheBar) {
    Boot();
    VideoReady(true);
    OpenWheel();
    Press(Wheel().btnVideoSpin.Get());
    EXPECT_EQ(Shows(game::FullScreenAdKind::Rewarded).back(), "video_reward_lucky_wheel");
    EXPECT_FALSE(Wheel().IsSpinning());  // nothing before the reward
    GrantVideo();
    Tick();
    EXPECT_TRUE(Wheel().IsSpinning());
    // The opening refilled the allowance, so one spin leaves the full number less one. The
    // separate count behind the bar goes up instead of down.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("NumberWatchDailyVideo", 0), Data().NumberSpinDaily - 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("NumberWatchVideoSpin", 0), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("FreeSpin", 1), 1);  // the free spin is still there
    TickSeconds(3.2f);
    EXPECT_EQ(Wheel().txtNumberDaily->text, std::to_string(Data().NumberSpinDaily - 1));
    EXPECT_EQ(Wheel().txtNumberWatchVideo->text, "1");
    EXPECT_EQ(game::MetaReport::ToJson()["wheel"]["video"], 1);
}

// Round 0 finds the item not yet owned and round 1 finds it owned. This relies on no two slots
// holding the same item and on a new save owning none of them.
TEST_F(ScreenWheelTest, ASlotPaysItsCoinsOrGivesItsItemOnceAndCoinsThereafter) {
    Boot();
    OpenWheel();
    const auto& slots = Data().ListDataRewrds;
    for (int k = 0; k < int(slots.size()); ++k) {
        const game::DataRewardLuckyWheel& slot = slots[size_t(k)];
        SCOPED_TRACE(k);
        for (int round = 0; round < 2; ++round) {
            // A popup left by the previous round is claimed before the gold is read, so the checks
            // on RewardPopup below see only this round's result.
            if (RewardPopup().IsShow()) Press(RewardPopup().btnClaim.Get());
            const int gold = Gold();
            // Setting the slot and ending the turn by hand skips the random draw and the
            // animation, so a chosen slot pays out at once.
            Wheel().slotWheel = k;
            Wheel().OnCompleteRotate();
            if (slot.Type == TypeGift::GOLD) {
                EXPECT_EQ(Gold() - gold, slot.Amount);
                EXPECT_FALSE(RewardPopup().IsShow());
                continue;
            }
            // Gold has been dealt with above, so whatever is neither a hat nor a pet is taken as a
            // skin.
            const TypeEquipment type = slot.Type == TypeGift::HAT   ? TypeEquipment::HAT
                                       : slot.Type == TypeGift::PET ? TypeEquipment::PET
                                                                    : TypeEquipment::SKIN;
            EXPECT_TRUE(Store().GetUnlockSkin(type, slot.IdType));
            if (round == 0) {
                EXPECT_EQ(Gold(), gold);
                ASSERT_TRUE(RewardPopup().IsShow());
                EXPECT_EQ(RewardPopup().typeDialogReward, TypeDialogReward::LUCKY_WHEEL);
                EXPECT_EQ(RewardPopup().reward.Id, slot.IdType);
            } else {
                EXPECT_EQ(Gold() - gold, slot.NumberCoinReplace);
                EXPECT_FALSE(RewardPopup().IsShow());
                // The slot now shows the coins it pays.
                EXPECT_EQ(Wheel().listItemRewards[size_t(k)]->txtNumberCoin->text,
                          std::to_string(slot.NumberCoinReplace));
            }
        }
    }
}

TEST_F(ScreenWheelTest, FreeRewardsAreGivenWhenTheSpinCountReachesThem) {
    Boot();
    const auto& frees = Data().ListDataReceiveFrees;
    ASSERT_GE(frees.size(), 2u);
    // Set before the opening, which is when the rewards are given. The first reward is exactly
    // reached, and the second must need more spins for the checks below to hold.
    engine::PlayerPrefs::SetInt("NumberWatchVideoSpin", frees[0].NumberWin);
    OpenWheel();
    EXPECT_TRUE(Store().GetUnlockSkin(frees[0].Type, frees[0].Id));
    EXPECT_FALSE(Store().GetUnlockSkin(frees[1].Type, frees[1].Id));
    ASSERT_TRUE(RewardPopup().IsShow());
    EXPECT_EQ(RewardPopup().reward.Id, frees[0].Id);
    // The bar is full at 20 spins, so a count of 5 would fill a quarter of it. The pointer moves
    // by the same share of the bar's width.
    const float progress = float(frees[0].NumberWin) / 20.f;
    EXPECT_FLOAT_EQ(Wheel().imgBarProcessWatchVideo->fillAmount(), progress);
    EXPECT_FLOAT_EQ(Wheel().rectPointNumberWatchVideoSpin->anchoredPosition().x, Wheel().WidthBar * progress);
    const auto& marker = *Wheel().listItemFreeSpin[0];
    // Sprite 0 marks a reward that has been reached, sprite 1 one still to come.
    EXPECT_EQ(Wheel().listItemFreeSpin[0]->imgBg->sprite, marker.listSprBg[0]);
    EXPECT_EQ(Wheel().listItemFreeSpin[1]->imgBg->sprite, marker.listSprBg[1]);
    Press(RewardPopup().btnClaim.Get());
    CloseWheel();

    // Past the bar's end: it stays full, and a reward reached while another popup is open is still
    // given.
    engine::PlayerPrefs::SetInt("NumberWatchVideoSpin", 25);
    OpenWheel();
    EXPECT_FLOAT_EQ(Wheel().imgBarProcessWatchVideo->fillAmount(), 1.f);
    for (const game::RewardEndGame& free : frees)
        EXPECT_TRUE(Store().GetUnlockSkin(free.Type, free.Id));
}

}  // namespace
}  // namespace game_test
