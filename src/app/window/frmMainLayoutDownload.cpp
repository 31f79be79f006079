#include "app/window/frmMainLayout.h"

#include <algorithm>

// The Download page: status frame, message log and instrument frame on the left (60 % of
// the page), automatic-mode and command frames on the right. Same in every language.
void layoutDownloadPage(LayoutPass& pass)
{
    const TwipRect page = pass.rect(indexed("fraMenu", 0));

    const TwipRect status0 = pass.rect(indexed("fraDown", 0));
    pass.place(indexed("fraDown", 0), {120, 240, page.Width * 0.6, status0.Height});
    const TwipRect status = pass.rect(indexed("fraDown", 0));

    // Lamps at 0, 1/4, 1/2 and 3/4 of the frame (the first at 120), each label 60 past its lamp.
    const double lampLeft[4] = {120, status.Width / 4, status.Width / 2, status.Width * 3 / 4};
    for (int i = 0; i < 4; ++i) {
        const TwipRect lamp = pass.rect(indexed("shpStatus", i));
        pass.place(indexed("shpStatus", i), {lampLeft[i], 240, lamp.Width, lamp.Height});
    }
    const int lampLabel[4] = {0, 1, 8, 9};
    for (int i = 0; i < 4; ++i) {
        const TwipRect lamp = pass.rect(indexed("shpStatus", i));
        const TwipRect label = pass.rect(indexed("lblStatus", lampLabel[i]));
        pass.place(indexed("lblStatus", lampLabel[i]), {lamp.Left + lamp.Width + 60, 240, label.Width, label.Height});
    }

    const TwipRect title0 = pass.rect(indexed("lblTitle", 0));
    pass.place(indexed("lblTitle", 0), {120, status.Top + status.Height + 60, title0.Width, title0.Height});
    const TwipRect title = pass.rect(indexed("lblTitle", 0));

    pass.place("rtbLog", {120, title.Top + title.Height + 120, page.Width * 0.6, page.Height * 0.55});
    const TwipRect log = pass.rect("rtbLog");

    pass.place(indexed("fraDown", 3),
               {120, log.Top + log.Height + 120, page.Width * 0.6, page.Height - log.Top - log.Height - 240});

    const TwipRect auto0 = pass.rect(indexed("fraDown", 1));
    pass.place(indexed("fraDown", 1), {log.Left + log.Width + 60, 240, page.Width - log.Width - 240, auto0.Height});
    const TwipRect automatic = pass.rect(indexed("fraDown", 1));
    pass.place(indexed("chkAutoLoad", 0), {120, 240, automatic.Width - 240, automatic.Height / 5});
    const TwipRect check0 = pass.rect(indexed("chkAutoLoad", 0));
    pass.place(indexed("chkAutoLoad", 1),
               {120, check0.Top + check0.Height + 60, automatic.Width - 240, automatic.Height / 5});
    // The third box keeps its design place unless the second one, which grows with the window, runs
    // into it: then it moves down just enough to clear it (one pixel below, so rounding never
    // overlaps them).
    const TwipRect check1 = pass.rect(indexed("chkAutoLoad", 1));
    const TwipRect check2 = frmMainDesignRects().value(indexed("chkAutoLoad", 2));
    pass.place(indexed("chkAutoLoad", 2),
               {check2.Left, std::max(check2.Top, check1.Top + check1.Height + 15), check2.Width, check2.Height});

    pass.place(indexed("fraDown", 2), {log.Left + log.Width + 60, automatic.Top + automatic.Height,
                                       page.Width - log.Width - 240,
                                       page.Height - automatic.Top - automatic.Height - 120});
    const TwipRect commands = pass.rect(indexed("fraDown", 2));

    // One ninth of (frame height - 900) per button, 120 between them.
    pass.place(indexed("cmdDown", 0), {120, 240, commands.Width - 240, (commands.Height - 900) / 9});
    for (int k = 1; k <= 5; ++k) {
        const TwipRect first = pass.rect(indexed("cmdDown", 0));
        const TwipRect prev = pass.rect(indexed("cmdDown", k - 1));
        pass.place(indexed("cmdDown", k), {120, prev.Top + prev.Height + 120, first.Width, first.Height});
    }

    const TwipRect instrument = pass.rect(indexed("fraDown", 3));
    const TwipRect centre = pass.rect("fraDown3Ceneter");
    pass.place("fraDown3Ceneter", {instrument.Width / 2 - centre.Width / 2,
                                   instrument.Height / 2 - centre.Height / 2 - 240, centre.Width, centre.Height});

    pass.setVisible("picOptionSuffix", false);
    pass.setVisible(indexed("cmdDown", 5), false);

    // The import button takes the slot two below the hidden last command.
    const TwipRect first = pass.rect(indexed("cmdDown", 0));
    const TwipRect last = pass.rect(indexed("cmdDown", 5));
    pass.place("cmdInportDat", {120, last.Top + 2 * (last.Height + 120), first.Width, first.Height});
}
