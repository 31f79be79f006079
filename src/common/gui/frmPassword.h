#pragma once

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for the administrator password before stored data is deleted, and lets the administrator
// change it. A correct password sets AdminMode (the caller resets it before showing the dialog).
// The password change runs in steps told by the caption of the second button.
class frmPassword : public QDialog
{
    Q_OBJECT
public:
    explicit frmPassword(QWidget* parent = nullptr);
    ~frmPassword() override;

    QLabel* lblPass = nullptr;
    QLineEdit* txtPass = nullptr;
    std::array<QPushButton*, 2> cmdPass{};  // 0 "Continue", 1 the step of the password change

    void cmdPass_Click(int Index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Load();
    void Form_Resize();
    void continueClicked();
    void changeClicked();
    void forgetFirstEntry();

    QString m_firstEntry;  // first entry of a new password, between the second and third step
    bool m_inResize = false;
};
