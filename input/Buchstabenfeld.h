#pragma once
// A letter field: upper-cases what is typed or pasted, keeps the caret where it was, and
// selects its whole text on every click and on Ctrl+A alone.

#include <QLineEdit>

namespace quorvel {

class Buchstabenfeld : public QLineEdit {
    Q_OBJECT
public:
    explicit Buchstabenfeld(QWidget* parent = nullptr);

    // The field's click handler: the whole text selected, the caret at 0.
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Change();
};

}  // namespace quorvel
