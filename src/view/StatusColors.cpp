/*
 * Maps a status code to a background colour value made as red + 256 × green + 65536 × blue. The
 * codes are tested in order, as single values and as inclusive ranges; any code that matches none
 * of them gives 0.
 */
#include "view/StatusColors.h"

namespace {

constexpr qint32 rgb(int r, int g, int b)
{
    return r + 256 * g + 65536 * b;
}

constexpr qint32 kOrange = rgb(255, 128, 0);
constexpr qint32 kRed = rgb(255, 0, 0);
constexpr qint32 kLightRed = rgb(255, 64, 64);
constexpr qint32 kPink = rgb(255, 192, 192);
constexpr qint32 kViolet = rgb(192, 128, 192);
constexpr qint32 kGreen = rgb(64, 192, 128);
constexpr qint32 kOlive = rgb(160, 160, 0);
constexpr qint32 kGrey = rgb(128, 128, 128);
constexpr qint32 kLightGrey = rgb(192, 192, 192);

// The range is inclusive with the high bound first. For example, within(c, -10006, -10008) holds
// for -10006, -10007 and -10008.
bool within(qint32 code, qint32 high, qint32 low)
{
    return code <= high && code >= low;
}

} // namespace

qint32 GetStatusColor(qint32 code, qint32 marked)
{
    // Codes 0 and -10000 give light grey only when marked is non-zero, and 0 otherwise.
    if (code == 0 || code == -10000)
        return marked != 0 ? kLightGrey : 0;
    if (code == -10001)
        return kOrange;
    if (code == -10002)
        return kRed;
    if (code == -10003 || within(code, -10006, -10008) || within(code, -10096, -10099))
        return kLightRed;
    if (code == -10004)
        return kPink;
    if (code == -10005 || code == -10009)
        return kViolet;
    if (code == -10016)
        return kGreen;
    if (within(code, -10017, -10025) || within(code, -10112, -10115))
        return kOlive;
    // Fail states; -10042 and -10072 have no colour.
    if (within(code, -10032, -10041) || code == -10043 || within(code, -10064, -10071)
        || within(code, -10073, -10079))
        return kGrey;
    return 0;
}
