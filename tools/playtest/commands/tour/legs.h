#pragma once

class Tour;

// Each leg of the tour begins with a game of its own, on its loading scene.

void TourLobby(Tour& InTour);
void TourRunPanels(Tour& InTour);
void TourDebugPanels(Tour& InTour);
void TourFights(Tour& InTour);
void TourCast(Tour& InTour);
