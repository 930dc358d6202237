#pragma once

class Arguments;

// Each gives the number of errors that it met. main.cpp says what they do.

int Check(Arguments& InArguments);

int Play(Arguments& InArguments);

int TakeTour(Arguments& InArguments);
int Crowd(Arguments& InArguments);
int Monkey(Arguments& InArguments);
int Kill(Arguments& InArguments);
int MeasureWeapons(Arguments& InArguments);
int RenderSounds(Arguments& InArguments);
