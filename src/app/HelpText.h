// The text of the help window.
#pragma once

#include <QString>

namespace tavrix {

// The core's help page (see shell/HelpPage.h) as the help window shows it.
QString HelpHtmlText();

} // namespace tavrix
