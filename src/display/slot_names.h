#pragma once

// The world object slots the dive display reads by number.
namespace slot {
constexpr int kChest = 0;
constexpr int kFirstBomb = 1;
constexpr int kLastBomb = 12;
constexpr int kTorpedo = 13;
constexpr int kSubmarine = 14;
constexpr int kShark = 15;
constexpr int kFish = 16;
constexpr int kOctopus = 17;
constexpr int kCrab = 18;
constexpr int kJellyfish = 19;
constexpr int kKelp = 20;
// Outside the dive, the story scenes borrow these as actor positions.
constexpr int kCaptain = 1;
constexpr int kSidekick = 2;
constexpr int kBoat = 3;
constexpr int kHooked = 14;
}  // namespace slot
