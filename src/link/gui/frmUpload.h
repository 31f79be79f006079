#pragma once

#include <QDialog>
#include <QTimer>

class QLabel;
class QProgressBar;
class QPushButton;
class UploadHost;

// The small modeless window shown while a longer operation runs: a running indicator, one line of
// progress text and, for the operations that can be stopped, a Cancel button. Its texts follow the
// busy state RunState as it is when the window is made.
class frmUpload : public QDialog
{
    Q_OBJECT
public:
    explicit frmUpload(UploadHost& host, QWidget* parent = nullptr);
    ~frmUpload() override;

    bool Canceled() const { return m_canceled; }
    void setCanceled(bool value) { m_canceled = value; }

    QLabel* lblUpload = nullptr;
    QPushButton* cmdUpload = nullptr;
    QProgressBar* amnUpload = nullptr;  // stands in for the original's file animation
    QTimer tmrInter;

    void cmdUpload_Click();
    void tmrInter_Timer();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Form_Load();
    void Form_Resize();
    QSize fixedSize() const;

    UploadHost& m_host;
    bool m_canceled = false;
    bool m_inResize = false;
};
