#include "platform/qt/QtAccessibleProgram.h"

#include <QAccessibleObject>
#include <QCoreApplication>

namespace tarvik {

namespace {

// Qt's factories are plain functions: the name they give lives here, set once at start-up.
QString& ProgramName()
{
    static QString name;
    return name;
}

class AccessibleProgram final : public QAccessibleApplication {
public:
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? ProgramName() : QAccessibleApplication::text(t);
    }
};

QAccessibleInterface* ProgramFactory(const QString&, QObject* object)
{
    return object == QCoreApplication::instance() ? new AccessibleProgram : nullptr;
}

} // namespace

void InstallAccessibleProgramName(const QString& name)
{
    ProgramName() = name;
    QAccessible::installFactory(ProgramFactory);
}

} // namespace tarvik
