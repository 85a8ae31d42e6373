// The help window's text: the core's help page, converted once from UTF-8.
#include "app/HelpText.h"

#include "shell/HelpPage.h"

namespace tavrix {

QString HelpHtmlText() {
    return QString::fromStdString(HelpHtml());
}

} // namespace tavrix
