#include "platform/qt/QtAccessibleWindow.h"

#include "platform/qt/QtHostWindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace tarvik {
namespace {

QAccessible::Role QtRole(AccessibleRole role)
{
    switch (role) {
    case AccessibleRole::StaticText: return QAccessible::StaticText;
    case AccessibleRole::Graphic: return QAccessible::Graphic;
    case AccessibleRole::PushButton: return QAccessible::Button;
    case AccessibleRole::CheckBox: return QAccessible::CheckBox;
    case AccessibleRole::RadioButton: return QAccessible::RadioButton;
    case AccessibleRole::Slider: return QAccessible::Slider;
    case AccessibleRole::PageTab: return QAccessible::PageTab;
    case AccessibleRole::List: return QAccessible::List;
    case AccessibleRole::ListItem: return QAccessible::ListItem;
    case AccessibleRole::Tree: return QAccessible::Tree;
    case AccessibleRole::MenuItem: return QAccessible::MenuItem;
    case AccessibleRole::ProgressBar: return QAccessible::ProgressBar;
    case AccessibleRole::Link: return QAccessible::Link;
    }
    return QAccessible::NoRole;
}

class AccessibleHostWindow;

// One element of a host window, known by its key. It holds no copy of the element: every question
// is answered from what the handler lists now, so the answer is never stale, and an element that
// is no longer listed (its section closed) is invalid until it is listed again.
class AccessibleElementInterface final : public QAccessibleInterface,
                                         public QAccessibleActionInterface,
                                         public QAccessibleValueInterface,
                                         public QAccessibleTextInterface {
public:
    AccessibleElementInterface(AccessibleHostWindow& window, std::uintptr_t key) : window_(window), key_(key) {}

    bool isValid() const override { return Element().has_value(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        const std::optional<AccessibleElement> element = Element();
        if (!element)
            return {};
        if (t == QAccessible::Name)
            return QString::fromStdU16String(element->name);
        // The bridge publishes a value text only for value elements: the description carries it
        // for the others (a button's chosen function).
        if (t == QAccessible::Value || t == QAccessible::Description)
            return QString::fromStdU16String(element->value);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override
    {
        const std::optional<AccessibleElement> element = Element();
        return element ? QtRole(element->role) : QAccessible::NoRole;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        const std::optional<AccessibleElement> element = Element();
        if (!element) {
            state.invalid = true;
            return state;
        }
        const AccessibleStates& s = element->states;
        state.focusable = s.focusable;
        state.focused = s.focused;
        state.checkable = s.checkable;
        state.checked = s.checked;
        state.expandable = s.expandable;
        state.expanded = s.expandable && s.expanded;
        state.collapsed = s.expandable && !s.expanded;
        state.selectable = element->role == AccessibleRole::ListItem || element->role == AccessibleRole::PageTab;
        state.selected = s.selected;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        const std::optional<AccessibleElement> element = Element();
        if (type == QAccessible::ActionInterface && element && element->states.focusable)
            return static_cast<QAccessibleActionInterface*>(this);
        if (type == QAccessible::ValueInterface && element && element->number)
            return static_cast<QAccessibleValueInterface*>(this);
        if (type == QAccessible::TextInterface && element && element->role == AccessibleRole::StaticText)
            return static_cast<QAccessibleTextInterface*>(this);
        return nullptr;
    }

    // --- actions: a press is a click, focus takes the keyboard focus
    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // --- value: read only; the keyboard and the press action change it
    QVariant currentValue() const override { return Number().current; }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return Number().maximum; }
    QVariant minimumValue() const override { return Number().minimum; }
    QVariant minimumStepSize() const override { return Number().step; }

    // --- text: a message (the commands of the permission message) can be read, selected and
    // copied piece by piece
    void selection(int, int* start, int* end) const override
    {
        *start = selectionStart_;
        *end = selectionEnd_;
    }
    int selectionCount() const override { return selectionEnd_ > selectionStart_ ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { selectionStart_ = selectionEnd_ = 0; }
    void setSelection(int, int start, int end) override
    {
        const int count = characterCount();
        selectionStart_ = std::clamp(std::min(start, end), 0, count);
        selectionEnd_ = std::clamp(std::max(start, end), 0, count);
    }
    int cursorPosition() const override { return cursor_; }
    void setCursorPosition(int position) override { cursor_ = std::clamp(position, 0, characterCount()); }
    QString text(int start, int end) const override { return text(QAccessible::Name).mid(start, end - start); }
    int characterCount() const override { return int(text(QAccessible::Name).size()); }
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint&) const override { return 0; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    std::optional<AccessibleElement> Element() const;
    // The element's place in the window's list now; -1 when it is not listed.
    int Index() const;
    AccessibleNumber Number() const
    {
        const std::optional<AccessibleElement> element = Element();
        return element && element->number ? *element->number : AccessibleNumber{};
    }

    AccessibleHostWindow& window_;
    std::uintptr_t key_;
    int selectionStart_ = 0;
    int selectionEnd_ = 0;
    int cursor_ = 0;
};

// A host window: its children are its handler's elements.
class AccessibleHostWindow final : public QAccessibleWidget {
public:
    explicit AccessibleHostWindow(QtHostWindow* widget)
        : QAccessibleWidget(widget, RoleOf(widget->Kind()))
        , host_(widget)
    {
        // Qt's cache exists by now and its clean-up is registered; routines run last registered
        // first, so this one runs before the cache deletes the interfaces.
        static const bool kWatched = (qAddPostRoutine([] { cacheClosing = true; }), true);
        (void)kWatched;
    }
    ~AccessibleHostWindow() override
    {
        // At the application's end Qt's cache deletes every interface itself, ours included, and
        // may not be asked anything while it does.
        if (cacheClosing)
            return;
        for (const auto& [key, child] : children_)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(child));
    }

    std::vector<AccessibleElement> Elements() const
    {
        return host_->Detached() ? std::vector<AccessibleElement>{} : host_->Handler().AccessibleElements();
    }
    WindowHandler* Handler() const { return host_->Detached() ? nullptr : &host_->Handler(); }
    QtHostWindow& Widget() const { return *host_; }

    // The painted elements first, then the window's native children (its edit fields).
    int childCount() const override { return int(Elements().size()) + QAccessibleWidget::childCount(); }
    QAccessibleInterface* child(int index) const override
    {
        const int painted = int(Elements().size());
        if (index >= painted)
            return QAccessibleWidget::child(index - painted);
        if (index < 0)
            return nullptr;
        return ChildFor(Elements()[std::size_t(index)].key);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const std::vector<AccessibleElement> elements = Elements();
        for (std::size_t i = 0; i < elements.size(); ++i) {
            const auto found = children_.find(elements[i].key);
            if (found != children_.end() && found->second == child)
                return int(i);
        }
        const int native = QAccessibleWidget::indexOfChild(child);
        return native < 0 ? -1 : int(elements.size()) + native;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint p = host_->mapFromGlobal(QPoint(x, y));
        const std::vector<AccessibleElement> elements = Elements();
        for (std::size_t i = 0; i < elements.size(); ++i)
            if (elements[i].rect.Contains({p.x(), p.y()}))
                return child(int(i));
        return QAccessibleWidget::childAt(x, y);
    }
    QAccessibleInterface* focusChild() const override
    {
        const std::vector<AccessibleElement> elements = Elements();
        for (std::size_t i = 0; i < elements.size(); ++i)
            if (elements[i].states.focused)
                return child(int(i));
        return nullptr;
    }

private:
    static QAccessible::Role RoleOf(WindowKind kind)
    {
        switch (kind) {
        case WindowKind::Popup: return QAccessible::PopupMenu;
        case WindowKind::OnScreenDisplay: return QAccessible::Notification;
        case WindowKind::Dialog: return QAccessible::Dialog;
        }
        return QAccessible::Dialog;
    }

    // The interface of the element with the key, made and registered the first time it is asked for.
    QAccessibleInterface* ChildFor(std::uintptr_t key) const
    {
        auto& child = children_[key];
        if (!child) {
            child = new AccessibleElementInterface(const_cast<AccessibleHostWindow&>(*this), key);
            QAccessible::registerAccessibleInterface(child);
        }
        return child;
    }

    static inline bool cacheClosing = false;
    QtHostWindow* host_;
    mutable std::map<std::uintptr_t, QAccessibleInterface*> children_;
};

QWindow* AccessibleElementInterface::window() const { return window_.Widget().windowHandle(); }

QAccessibleInterface* AccessibleElementInterface::parent() const { return &window_; }

std::optional<AccessibleElement> AccessibleElementInterface::Element() const
{
    for (AccessibleElement& element : window_.Elements())
        if (element.key == key_)
            return std::move(element);
    return std::nullopt;
}

int AccessibleElementInterface::Index() const
{
    const std::vector<AccessibleElement> elements = window_.Elements();
    for (std::size_t i = 0; i < elements.size(); ++i)
        if (elements[i].key == key_)
            return int(i);
    return -1;
}

QRect AccessibleElementInterface::rect() const
{
    const std::optional<AccessibleElement> element = Element();
    if (!element)
        return {};
    const QPoint topLeft = window_.Widget().mapToGlobal(QPoint(element->rect.left, element->rect.top));
    return {topLeft, QSize(element->rect.Width(), element->rect.Height())};
}

void AccessibleElementInterface::doAction(const QString& name)
{
    WindowHandler* handler = window_.Handler();
    const int index = Index();
    if (!handler || index < 0)
        return;
    if (name == pressAction())
        handler->AccessibleActivate(index);
    else if (name == setFocusAction())
        handler->AccessibleFocus(index);
}

QAccessibleInterface* HostWindowFactory(const QString&, QObject* object)
{
    if (auto* window = dynamic_cast<QtHostWindow*>(object))
        return new AccessibleHostWindow(window);
    return nullptr;
}

} // namespace

void InstallAccessibleWindows()
{
    QAccessible::installFactory(HostWindowFactory);
}

void AnnounceAccessibleChange(QWidget& widget, int index, AccessibleChange change)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&widget);
    if (!window)
        return;
    if (change == AccessibleChange::Alert) {
        QAccessibleEvent event(window, QAccessible::Alert);
        QAccessible::updateAccessibility(&event);
        return;
    }
    QAccessibleInterface* element = window->child(index);
    if (!element)
        return;
    switch (change) {
    case AccessibleChange::Focus: {
        QAccessibleEvent event(element, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
        return;
    }
    case AccessibleChange::Value: {
        QAccessibleValueChangeEvent event(element, element->text(QAccessible::Value));
        QAccessible::updateAccessibility(&event);
        return;
    }
    case AccessibleChange::State: {
        QAccessible::State changed;
        changed.checked = true;
        changed.selected = true;
        changed.expanded = true;
        QAccessibleStateChangeEvent event(element, changed);
        QAccessible::updateAccessibility(&event);
        return;
    }
    case AccessibleChange::Name: {
        QAccessibleEvent event(element, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
        return;
    }
    case AccessibleChange::Alert:
        return;
    }
}

} // namespace tarvik
