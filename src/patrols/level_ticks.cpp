#include "patrols/level_ticks.h"

#include "levels/level1.h"
#include "levels/level2.h"
#include "patrols/patrol.h"
#include "patrols/tracks.h"

namespace zorvik {

namespace {
using W = WindowId;
constexpr WindowOp Open = WindowOp::Open;
constexpr WindowOp Close = WindowOp::Close;

namespace l1 = level1;
namespace l2 = level2;

Patrol level1Patrol(int counter, Track track, std::vector<WindowStep> finish) {
    return Patrol{W::Form1,  counter,    0,
                  {track},   l1::imgZor, l1::imgDoor,
                  l1::dietmr, {l1::imgGooga, l1::imgGooga2},
                  {l1::imgGem, l1::imgGem2, l1::imgGem3, l1::imgGem4, l1::imgGem5},
                  DoorExit::WhenShown, std::move(finish)};
}

const std::vector<int> kLevel2AllGoogas{l2::imgGooga, l2::imgGooga2, l2::imgGooga3, l2::imgGooga4};
} // namespace

void level1::onGooga2Tmr(Game& game) {
    static const Patrol p = level1Patrol(l1::Googa2TmrStep, {l1::imgGooga2, tracks::level1Googa2},
                                         {{Close, W::Form1}, {Open, W::Form2}, {Close, W::Form5}});
    patrolTick(game, p);
}

void level1::onGoogaTmr(Game& game) {
    static const Patrol p = level1Patrol(l1::GoogaTmrStep, {l1::imgGooga, tracks::level1Googa},
                                         {{Open, W::Form2}, {Close, W::Form1}, {Close, W::Form5}});
    patrolTick(game, p);
}

void level2::onGooga4tmr(Game& game) {
    static const Patrol p{W::Form2,  l2::Googa4tmrStep, 0,  {{l2::imgGooga4, tracks::level2Googa4}},
                          l2::imgZor, l2::imgDoor,      l2::dietmr, kLevel2AllGoogas,
                          {},        DoorExit::None,    {}};
    patrolTick(game, p);
}

void level2::onGoogaTmr(Game& game) {
    static const Patrol p{W::Form2,
                          l2::GoogaTmrStep,
                          0,
                          {{l2::imgGooga, tracks::level2Googa}, {l2::imgGooga2, tracks::level2Googa2}},
                          l2::imgZor,
                          l2::imgDoor,
                          l2::dietmr,
                          kLevel2AllGoogas,
                          {},
                          DoorExit::None,
                          {}};
    patrolTick(game, p);
}

void level2::onGppgaTmr2(Game& game) {
    static const Patrol p{W::Form2,
                          l2::GppgaTmr2Step,
                          2,
                          {{l2::imgGooga3, tracks::level2Googa3}},
                          l2::imgZor,
                          l2::imgDoor,
                          l2::dietmr,
                          {l2::imgGooga, l2::imgGooga2, l2::imgGooga3},
                          {l2::imgGem, l2::imgGem2, l2::imgGem3, l2::imgGem4, l2::imgGem5,
                           l2::imgGem6, l2::imgGem7},
                          DoorExit::Always,
                          {{Close, W::Form2}, {Open, W::Form7}}};
    patrolTick(game, p);
}

} // namespace zorvik
