// A single-line field that reports each key-down by its virtual-key code before handling the key as usual.
#pragma once

#include <QLineEdit>

#include <QtGlobal>

#include <cstdint>

class QKeyEvent;

namespace pilvoro {

// The arrow keys are 37..40, letters and digits their upper-case character; other keys are 0, so that
// no punctuation key can be taken for an arrow.
std::uint16_t virtualKeyCode(const QKeyEvent& event);

class KeyField : public QLineEdit {
    Q_OBJECT
public:
    explicit KeyField(QWidget* parent = nullptr);
signals:
    void keyDown(quint16 key);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace pilvoro
