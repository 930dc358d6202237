#pragma once

struct SessionSettings;

/// Holds every screen to `WidgetRules` in every language, and with them every ability's card and every reward's name.
/// It runs games of its own, and gives the number of errors.
int CheckScreens(const SessionSettings& InSettings);
