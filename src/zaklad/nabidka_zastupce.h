#pragma once
// The offer to create a desktop shortcut (from the settings dialog and after the first run).

#include "platforma/zastupce.h"

// Asks for whom to create the shortcut and creates it; a failure offers to start again.
// True when a shortcut was created.
bool Nabidnout_zastupce(const Slozky_zastupce& slozky = Systemove_slozky_zastupce());
