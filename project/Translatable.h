#pragma once
// A text the windows show in the user's language. Here it stays the text
// itself (the engine and the files keep English, Windows-1251 text); the
// translation tools collect it under its context, and the windows look it
// up under that context when they show it (TranslatedText).

#define WL_TR(context, text) text
