#pragma once
// The About window: title and version, a request for a donation, and the maker's two pages.
// Created once; every way of closing it only hides it.

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;

namespace quorvel {

class frmAbout : public QDialog {
    Q_OBJECT
public:
    // `hauptfensterZeigen` brings the main window to the front and enables it.
    explicit frmAbout(std::function<void()> hauptfensterZeigen);

    void DiesesFrmAusschalten();

protected:
    void reject() override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void LabelAusfüllen();
    void HintergrundLegen();
    void RahmenSetzen(bool an);
    void SeiteÖffnen(const char* adresse);

    std::function<void()> hauptfensterZeigen_;
    QLabel* imgBlauerHintergrund;
    QLabel* Image1;
    QLabel* lblTitle;
    QWidget* Line2;
    QLabel* lblVersion;
    QLabel* lblDescription;
    QLabel* imgDonate;
    QLabel* imgVelmora;
    QLabel* Label1;
    QLabel* Label2;
    QPushButton* cmdOK;
};

}  // namespace quorvel
