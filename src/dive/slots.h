#pragma once

// The world object slots: index into GameState::ObjX / ObjY. Every slot
// always holds one object of its fixed kind; removing one means ObjX = -32.
//
// Outside the dive some slots are borrowed as the actors' positions (the
// names are in story/timeline.h): bomb slots 1 to 3 hold the captain, the
// sidekick and the boat (its x only) from a new game through the intro and
// again in the failure scene and the ending, and slot 1 is the cast roll's
// picture anchor; the submarine's slot 14 holds the catch on the line in the
// ending, first the submarine, then the chest. The dive's start scatters the
// bombs again over the intro's actors; the failure scene and the ending
// leave the slots as they are until the next new game.
constexpr int kSlotChest = 0;      // ObjX = left edge; drawn with its top at y 242; ObjY unused
constexpr int kSlotFirstBomb = 1;  // bombs 1 to 12: (ObjX, ObjY) is the circle's centre
constexpr int kSlotLastBomb = 12;
constexpr int kSlotTorpedo = 13;    // 32 x 16, top left
constexpr int kSlotSubmarine = 14;  // 512 x 64, top left
constexpr int kSlotShark = 15;      // 64 x 32, top left, facing right
constexpr int kSlotFish = 16;       // the food fish, 32 x 32, top left
constexpr int kSlotOctopus = 17;    // 32 x 32, top left
constexpr int kSlotCrab = 18;       // 32 x 32, top left, walks on the sea bed
constexpr int kSlotJellyfish = 19;  // 32 x 32, top left
constexpr int kSlotKelp = 20;       // ObjX = left edge of the stalk; ObjY = middle cells, 0 to 5
constexpr int kSlotCount = 21;

// Where an object goes when a contact removes it: just left of the picture.
constexpr double kRemovedX = -32;
