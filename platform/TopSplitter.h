// A bar along the top edge of its parent that keeps the parent's full width.
#pragma once

#include <QFrame>

namespace pilvoro {

class TopSplitter : public QFrame {
    Q_OBJECT
public:
    explicit TopSplitter(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace pilvoro
