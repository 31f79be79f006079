#pragma once

#include <QWidget>
#include <functional>

#include "print/ReportPrinter.h"

class QPushButton;
class uclTrendGraph;

// The print preview: the page of the request's kind drawn on the window's face in the page's
// proportions, without page breaks, and a Print button that runs the print of that request.
// Only shown with "-DEBUG", in place of starting the print.
class frmPrint : public QWidget
{
    Q_OBJECT
public:
    using PrintRun = std::function<void(const PrintRequest&)>;
    explicit frmPrint(PrintRun run, QWidget* parent = nullptr);
    ~frmPrint() override;

    // Takes the request (its record and grids must outlive the window's use), fills the graph of a
    // graph page and shows the window.
    void ShowRequest(const PrintRequest& request);
    const PrintRequest& Request() const { return m_request; }

    QPushButton* cmdPrint;
    uclTrendGraph* trendPrint;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void cmdPrint_Click();
    void drawPage();

    PrintRun m_run;
    PrintRequest m_request;
    bool m_resizing = false;
};
