// The one game of the page with its host and its settings, made when the page starts.
#pragma once

#include "Game.h"
#include "Settings.h"
#include "WebHost.h"

#include <string>

namespace vostral::web {

struct TPage {
    TWebHost Host;
    TGame Game{Host};
    TSettings Settings;
};

TPage& ThePage();
// Makes the page's game, once, when the page starts.
TPage& MakePage();

} // namespace vostral::web
