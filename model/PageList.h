#pragma once

#include <QString>

// The list of pages before which a sheet is inserted, as the user types it
// on the Publishing tab: numbers and ranges separated by commas, for example
// "3, 5-7,5". check() tells whether the list can be stored and, if so, its
// normal form: the distinct pages in ascending order joined by "," ("3,5,6,7").
//
// Pages run from 2 to 511 (from 3 while both sides of the front cover are
// printed), at most 50 of them. A range counts both ends in either order
// ("7-5" is 5, 6 and 7). Digits of any script count with their value; a
// digit whose value is unknown makes the list malformed.
//
// The check never expands a range wider than the page limit, so any text
// answers at once, whatever numbers it holds; numbers of any length are
// compared and subtracted exactly.
class PageList
{
public:
    enum class Verdict
    {
        Valid,        // `pages` holds the normal form
        Empty,        // nothing typed: "Please type a page range."
        Malformed,    // "Please enter your specified pages."
        TooManyPages, // more than 50 pages
        BelowThree,   // a page below 3 while both front cover sides are printed
        OutOfRange,   // a page outside 2 to 511
        NoPages,      // only blanks or an open range: no message, nothing stored
        Incomplete    // ends in "," or an open range ("3,10-"): no message, nothing stored
    };

    struct Result
    {
        Verdict verdict = Verdict::Empty;
        QString pages; // only with Valid
    };

    static constexpr int maxPages = 50;
    static constexpr int firstPage = 2;
    static constexpr int firstPageAfterFrontCover = 3;
    static constexpr int lastPage = 511;

    // `frontCoverBothSides`: the front cover is printed outside and inside,
    // so the first two pages are on the cover.
    static Result check(const QString& text, bool frontCoverBothSides);
};
