#include "platform/stand_kind.h"

#include <QVariant>
#include <QWidget>

namespace platform {
namespace {
const char* const kStandProperty = "in_front_stand";
}

void Set_Stand(QWidget* window, Stand stand) { window->setProperty(kStandProperty, int(stand)); }

bool Has_Stand(const QWidget* window) { return window->property(kStandProperty).isValid(); }

Stand Stand_Of(const QWidget* window) { return Stand(window->property(kStandProperty).toInt()); }

}  // namespace platform
