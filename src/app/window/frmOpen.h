#pragma once

#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <array>

class QGroupBox;
class QLabel;
class SingleInstance;
class frmMain;

// The opening window: refuses a second running copy, shows the program's title for about 2.5 s with
// the busy pointer, reads the command line, then starts and shows the main window and goes.
class frmOpen : public QWidget
{
    Q_OBJECT
public:
    frmOpen(SingleInstance& instance, const QStringList& arguments, QWidget* parent = nullptr);
    ~frmOpen() override;

    // False when another copy runs: the message has been shown and the program is to end.
    bool Form_Load();
    // The wait, then the main window; the activation of the shown window runs it.
    void Form_Activate();
    void tmrTimer_Timer() { ++Ticks; }
    void fraOpen_DblClick();
    void ArrangeControls();

    int Ticks = 0;  // timer ticks since the activation
    // The timer's period; tests shorten it.
    void setTickInterval(int ms) { m_tickInterval = ms; }
    // The main window once it has started; null before, or when its start was refused.
    frmMain* MainWindow() const;

    QGroupBox* fraOpen = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblTM = nullptr;
    std::array<QLabel*, 2> lblBorder{};
    QLabel* lblPCs = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblCompany = nullptr;
    QLabel* lblCopyright = nullptr;
    QLabel* imgOpen = nullptr;
    QTimer tmrTimer;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();

    SingleInstance& m_instance;
    QStringList m_arguments;
    QPointer<frmMain> m_main;
    int m_tickInterval = 500;
    bool m_activated = false;
    bool m_busyPointer = false;
};
