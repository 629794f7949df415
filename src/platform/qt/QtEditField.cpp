/*
 * Wraps a Qt line edit placed on a program window as an EditField. The constructor styles the
 * edit, attaches a key filter that reports typed characters, and forwards user edits to the edited
 * callback. Each other method passes straight to the edit, doing nothing once the window has
 * destroyed it.
 */
#include "platform/qt/QtEditField.h"

#include "platform/qt/QtFonts.h"
#include "platform/qt/QtImage.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>

namespace tarvik {

namespace {

// Tells the field's owner the printable characters of each key press, then lets the field have it.
class CharacterWatch final : public QObject {
public:
    // Parented to the edit, so it is deleted together with the edit; it installs itself as the
    // edit's event filter.
    CharacterWatch(QLineEdit* edit, const EditField::CharacterHandler& handler) : QObject(edit), handler_(handler)
    {
        edit->installEventFilter(this);
    }

protected:
    // Returns false in every case, so the key press still reaches the edit and is typed as usual.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !handler_)
            return false;
        // One key press can carry several characters, or none (modifier and arrow keys); only
        // printable ones are reported.
        for (const QChar c : static_cast<QKeyEvent*>(event)->text()) {
            if (c.isPrint())
                handler_(c.unicode());
        }
        return false;
    }

private:
    // A reference to the field's handler member, not a copy, so a handler set later with
    // SetCharacterHandler is the one called.
    const EditField::CharacterHandler& handler_;
};

} // namespace

QtEditField::QtEditField(QWidget* window, const Rect& r) : edit_(new QLineEdit(window))
{
    edit_->setFrame(false);
    // The dialogs paint their fields black on white whatever the desktop's colour scheme says.
    QPalette palette = edit_->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    edit_->setPalette(palette);
    // Must follow the edit's creation; the watch refers to onCharacter_, which can still be empty
    // here and is checked on each key press.
    new CharacterWatch(edit_, onCharacter_);
    SetRect(r);
    // textEdited comes from the user only, never from setText.
    QObject::connect(edit_, &QLineEdit::textEdited, edit_, [this] {
        if (onEdited_)
            onEdited_();
    });
    edit_->show();
}

// If the window destroyed the edit first, the QPointer is null and deleting null does nothing.
QtEditField::~QtEditField() { delete edit_.data(); }

std::u16string QtEditField::Text() const
{
    // A destroyed edit reads as empty text.
    return edit_ ? edit_->text().toStdU16String() : std::u16string{};
}

void QtEditField::SetText(const std::u16string& text)
{
    if (edit_)
        edit_->setText(QString::fromStdU16String(text));
}

void QtEditField::SetMaxLength(int length)
{
    if (edit_)
        edit_->setMaxLength(length);
}

void QtEditField::SetFont(const FontSpec& font)
{
    if (edit_)
        edit_->setFont(ToQFont(font));
}

void QtEditField::SetRect(const Rect& r)
{
    if (edit_)
        edit_->setGeometry(r.left, r.top, r.Width(), r.Height());
}

void QtEditField::SetCentred(bool centred)
{
    if (edit_)
        edit_->setAlignment(centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
}

void QtEditField::SetFocus()
{
    if (edit_)
        edit_->setFocus();
}

void QtEditField::ClearFocus()
{
    if (edit_)
        edit_->clearFocus();
}

bool QtEditField::HasFocus() const
{
    return edit_ && edit_->hasFocus();
}

void QtEditField::SetColors(ColorRef text, ColorRef background)
{
    if (!edit_)
        return;
    QPalette palette = edit_->palette();
    palette.setColor(QPalette::Text, ToQColor(text));
    palette.setColor(QPalette::Base, ToQColor(background));
    edit_->setPalette(palette);
}

void QtEditField::SetOnEdited(std::function<void()> onEdited) { onEdited_ = std::move(onEdited); }

void QtEditField::SelectAll()
{
    if (edit_)
        edit_->selectAll();
}

void QtEditField::SetCharacterHandler(CharacterHandler handler) { onCharacter_ = std::move(handler); }

} // namespace tarvik
