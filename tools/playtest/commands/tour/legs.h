#pragma once

#include <cstddef>

#include "host/core/math.h"

class Tour;

// Each leg of the tour begins with a game of its own, on its loading scene.

void TourLobby(Tour& InTour);
void TourRunPanels(Tour& InTour);
void TourDebugPanels(Tour& InTour);
void TourFights(Tour& InTour);
void TourCast(Tour& InTour);

/// Place InSlot of InCount, evenly round the hero of the run, on an oval InTallness times as high as it is wide.
host::Vec3 AroundHero(float InSlot, std::size_t InCount, float InRadius, float InTallness = 1);
