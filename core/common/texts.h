// Every text the program shows or speaks, in one catalogue: window captions,
// labels, tooltips, spoken names and descriptions, announcements, notices
// and the texts of its boxes. Forms and presenters name an entry by its
// TextId; Text(id) gives it in the language of this run. A text composed at
// run time keeps its places, "{0}", "{1}", in the entry, and Format fills
// them, so that a language may put them where its sentence wants them.
//
// A language is one more .po file under po/, turned into a table of the
// same entries at build time (core/common/translations.h).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tempovex {

// X(id, English): the entries, by area. Their English is the program's own
// and is kept to the character.
#define TEMPOVEX_TEXTS(X)                                                                       \
    /* Box titles. */                                                                           \
    X(Reminder, "Reminder")                                                                     \
    X(Correction, "Correction")                                                                 \
    /* The time calculator's refusals. */                                                       \
    X(NoFractionsThere, "No Fractions There. Use Converter.")                                   \
    X(NegativeResult, "That Would Yield A Negative Value")                                      \
    X(DivideByZero, "You Cannot Divide By Zero")                                                \
    /* Refusals the tools share. */                                                             \
    X(NoNegatives, "No Negative Values")                                                        \
    X(ExcessHours, "In Excess Of 999 Hours")                                                    \
    X(NoFractionsHere, "No Fractions Here")                                                     \
    /* The Fraction Converter's and the Fraction Creator's refusals. */                         \
    X(SelectHoursOrMinutes, "Select Hours Or Minutes")                                          \
    X(SelectHoursMinutesOrSeconds, "Select Hours Or Minutes Or Seconds")                        \
    X(ValueTooLarge, "Value Too Large")                                                         \
    /* The Standard\Military converter's refusals. */                                           \
    X(HoursRange, "Hours Run From 1 To 12")                                                     \
    X(MinutesRange, "Minutes Run From 0 To 59")                                                 \
    X(SelectMeridiem, "Select AM Or PM")                                                        \
    X(MilitaryRange, "Enter A Time From 0000 To 2359")                                          \
    /* The weekday analysis's refusals. */                                                      \
    X(YearRange, "You May Only Enter A Year Within The Specified Range")                        \
    X(NotLeapYear, "Sorry, That Is Not A Leap Year")                                            \
    X(FebruaryLength, "Sorry, But February Has At Most 29 Days")                                \
    X(ThirtyDays, "Sorry, But That Month Has Only 30 Days")                                     \
    /* The About window's box. */                                                               \
    X(SysInfoUnavailable, "System Information Is Unavailable At This Time")                     \
    /* A paste that is neither a duration nor a plain number: {0} the text. */                  \
    X(NotADuration, "Not A Duration: {0}")                                                      \
    /* The Tape's boxes. A file that could not be read: {0} the path it is */                   \
    /* kept as, or the file's own path where it could not be moved aside. */                    \
    X(TapeTitle, "Tape")                                                                        \
    X(TapeUnreadableKept,                                                                       \
      "The Tape's file could not be read, so it is kept, unchanged, as:\n{0}\n\nA new tape "    \
      "file is started in its place.")                                                          \
    X(TapeUnreadableLeft,                                                                       \
      "The Tape's file could not be read and could not be moved aside, so it is left as it "    \
      "is:\n{0}\n\nThe Tape is not saved until the program is started again.")                  \
    /* A file with lines that could not be read: {0} those lines, each */                       \
    /* ending a line, {1} the path as above. */                                                 \
    X(TapeLinesLeftOutKept,                                                                     \
      "Some lines of the Tape's file could not be read and were left out:\n{0}The file as it "  \
      "was is kept, unchanged, as:\n{1}")                                                       \
    X(TapeLinesLeftOutLeft,                                                                     \
      "Some lines of the Tape's file could not be read and were left out:\n{0} and could not "  \
      "be moved aside, so it is left as it is:\n{1}\n\nThe Tape is not saved until the "        \
      "program is started again.")                                                              \
    /* {0}: how many lines more than the box names. */                                          \
    X(TapeMoreLines, "and more lines: {0}")                                                     \
    /* {0}: the Tape's place. */                                                                \
    X(TapeNotAFile,                                                                             \
      "The Tape's place holds something that is not a file, which is left as it is:\n{0}\n\n"   \
      "The Tape is kept in memory while the program runs.")                                     \
    X(TapeNoFolder,                                                                             \
      "The system names no folder for the user's data (HOME is not set).\n\nThe Tape is kept "  \
      "in memory while the program runs.")                                                      \
    /* {0}: the archive the oldest entries went to. */                                          \
    X(TapeArchived,                                                                             \
      "The Tape keeps its newest entries; the oldest were moved, unchanged, to:\n{0}")          \
    X(ClearTape, "Clear every entry from the Tape?")                                            \
    /* {0}: how many entries. */                                                                \
    X(DeleteEntries, "Delete the {0} selected entries from the Tape?")                          \
    /* {0}: the path the Tape was to go to. */                                                  \
    X(TapeNotSavedAs, "The Tape could not be saved as:\n{0}")                                   \
    /* A damaged line of the tape file, as a box lists it: {0} the line's */                    \
    /* number; for the fields, {1} how many there are and {2} how many belong. */               \
    X(TapeBadEncoding, "line {0}: bytes that are not UTF-8 text")                               \
    X(TapeBadCsv, "line {0}: a quotation mark out of place or left open")                       \
    X(TapeMissingHeader, "line {0}: the heading row is missing")                                \
    X(TapeWrongHeader, "line {0}: not the Tape's heading row")                                  \
    X(TapeOneField, "line {0}: {1} field where {2} belong")                                     \
    X(TapeFields, "line {0}: {1} fields where {2} belong")                                      \
    X(TapeBadTime, "line {0}: the time of entry is not a time")                                 \
    X(TapeBadNumber, "line {0}: the result is not a duration")                                  \
    X(TapeDisagreement, "line {0}: the result's columns are not the same duration")             \
    X(TapeLineOther, "line {0}")                                                                \
    /* The Tape window's own texts. */                                                          \
    /* A row of the Tape: {0} the entry's operation, {1} its result's every */                  \
    /* form, FormsLine. */                                                                      \
    X(TapeEntryLine, "{0}  [{1}]")                                                              \
    X(TapeSaveTitle, "Save Tape As")                                                            \
    X(TapeCsvType, "CSV")                                                                       \
    X(TapeSpreadsheetType, "CSV for this computer's spreadsheet")                               \
    /* {0}: a total's or an average's every form, FormsLine. */                                 \
    X(TapeTotalLine, "Total: {0}")                                                              \
    X(TapeAverageLine, "Average: {0}")                                                          \
    /* {0}: the duration in words, SpokenDuration. */                                           \
    X(TapeTotalSpoken, "Total {0}")                                                             \
    X(TapeAverageSpoken, "Average {0}")                                                         \
    X(TapeNoAverage, "Average: no entries")                                                     \
    X(TapeEmptyTotal, "Total: 0:00:00; 0 Hrs; 0 Min; 0 Sec")                                    \
    X(TapeEmptyTotalSpoken, "Total 0 hours 0 minutes 0 seconds")                                \
    /* {0}: the Tape's limit of entries. */                                                     \
    X(TapeLimitNotice,                                                                          \
      "The Tape keeps the newest {0} entries; the oldest were moved to an archive file beside " \
      "it.")                                                                                    \
    X(TapeMemoryNotice,                                                                         \
      "The Tape is kept in memory only: nothing is saved while the program "                    \
      "runs.")                                                                                  \
    X(TapeInUseNotice,                                                                          \
      "The Tape's file is in use by another program; the latest changes are kept and saved as " \
      "soon as it is free.")                                                                    \
    X(TapeUnsavedNotice,                                                                        \
      "The latest changes could not be saved yet; they are kept and saved as soon as the file " \
      "can be written.")                                                                        \
    X(TapeListSpoken, "Tape entries, newest last")                                              \
    X(TapeCopy, "&Copy")                                                                        \
    X(TapeCopySpoken, "Copy the selected entries, or all")                                      \
    X(TapeSave, "Save &As...")                                                                  \
    X(TapeSaveSpoken, "Save the Tape as a CSV file")                                            \
    X(TapeDelete, "&Delete")                                                                    \
    X(TapeDeleteSpoken, "Delete the selected entries")                                          \
    X(TapeClear, "C&lear")                                                                      \
    X(TapeClearSpoken, "Clear the Tape")                                                        \
    X(TapeUndo, "&Undo")                                                                        \
    X(TapeUndoSpoken, "Bring back the entries last deleted or cleared")                         \
    X(TapeUseInCalculator, "Use In Calculator")                                                 \
    /* The Tape's expression field and its result line. */                                      \
    X(TapeExpressionSpoken, "Expression")                                                       \
    X(TapeExpressionTip, "An expression, then Enter: 1:30 + 45m, or (22:00 to 6:30) * 5")       \
    X(TapeExpressionResultSpoken, "Value of the expression")                                    \
    /* {0}: the value in every form the Tape shows, or the number. */                           \
    X(TapeExpressionValue, "= {0}")                                                             \
    /* {0}: the value as above, {1} why it is not on the Tape. */                               \
    X(TapeExpressionOffTape, "= {0} ({1})")                                                     \
    X(OffTapeNumber, "a number, not a duration: not added to the Tape")                         \
    X(OffTapeNegative, "below zero: not added to the Tape")                                     \
    X(OffTapeTooLarge, "too large for the Tape: not added to it")                               \
    /* {0}: the value in words, {1} why it is not on the Tape. */                               \
    X(TapeExpressionOffTapeSpoken, "{0}, {1}")                                                  \
    /* A value below zero in words: {0} the words for its size. */                              \
    X(NegativeSpoken, "minus {0}")                                                              \
    /* The command line: tempovex --eval. {0}: the program's version. */                        \
    X(CommandVersion, "Tempovex {0}")                                                           \
    X(CommandUsage,                                                                             \
      "Usage: tempovex --eval EXPRESSION [--format hms|hours|minutes|seconds|all] [--tape]\n"   \
      "       tempovex --eval - [--format ...] [--tape]   (one expression a line from the "     \
      "standard input)\n"                                                                       \
      "       tempovex --help | --version\n")                                                   \
    X(CommandHelp,                                                                              \
      "Tempovex works out durations. Without options it opens its windows.\n\n"                 \
      "  --eval EXPRESSION  prints the value of the expression, for example\n"                  \
      "                     tempovex --eval \"1:30 + 45m\"\n"                                   \
      "  --eval -           reads one expression a line from the standard input\n"              \
      "  --format FORM      hms (h:mm:ss, the default), hours, minutes, seconds, or all\n"      \
      "  --tape             adds each duration to the Tape as well\n"                           \
      "  --help, --version  print this help or the version\n\n"                                 \
      "The exit status is 0 when every expression has a value, 1 when one has an error\n"       \
      "(printed on the standard error) and 2 for options that make no sense.\n")                \
    /* What is wrong with the options: {0} the option. */                                       \
    X(CommandUnknownOption, "tempovex: unknown option {0}")                                     \
    X(CommandNeedsValue, "tempovex: {0} needs a value")                                         \
    X(CommandTwice, "tempovex: {0} is given more than once")                                    \
    X(CommandUnknownForm, "tempovex: unknown form {0}: hms, hours, minutes, seconds or all")    \
    X(CommandNeedsEval, "tempovex: {0} goes with --eval")                                       \
    X(CommandNoValue, "tempovex: --eval takes an expression: --eval \"1:30 + 45m\"")            \
    /* The labels of --format all: {0} the value in that form. */                               \
    X(CommandHmsLine, "hms: {0}")                                                               \
    X(CommandHoursLine, "hours: {0}")                                                           \
    X(CommandMinutesLine, "minutes: {0}")                                                       \
    X(CommandSecondsLine, "seconds: {0}")                                                       \
    X(CommandNumberLine, "number: {0}")                                                         \
    /* {0}: the expression, {1} why its value is not on the Tape. */                            \
    X(CommandOffTape, "tempovex: {0}: {1}")                                                     \
    X(CommandTapeNotSaved,                                                                      \
      "tempovex: the Tape could not be saved; what was added waits beside it for the next "     \
      "start")                                                                                  \
    X(CommandTapeLost, "tempovex: the Tape could not be saved")                                 \
    /* The words for durations: {0} a number. */                                                \
    X(OneHour, "{0} hour")                                                                      \
    X(Hours, "{0} hours")                                                                       \
    X(OneMinute, "{0} minute")                                                                  \
    X(Minutes, "{0} minutes")                                                                   \
    X(OneSecond, "{0} second")                                                                  \
    X(Seconds, "{0} seconds")                                                                   \
    /* {0} hours, {1} minutes, {2} seconds, each in words. */                                   \
    X(DurationSpoken, "{0} {1} {2}")                                                            \
    /* The duration expressions' errors: {0} the place, {1} the message. */                     \
    X(ExprErrorLine, "error at {0}: {1}")                                                       \
    X(ExprEmpty, "the expression is empty")                                                     \
    X(ExprTooLong, "an expression has at most 10,000 characters")                               \
    X(ExprUnknownCharacter, "a character that has no place in an expression")                   \
    X(ExprUnknownWord, "a word that is neither a unit nor an operator")                         \
    X(ExprPointDigits, "a decimal point needs a digit after it")                                \
    X(ExprClockDigits, "a clock time has one or two digits after each colon")                   \
    X(ExprClockRange, "minutes and seconds of a clock time run from 0 to 59")                   \
    X(ExprClockDecimals, "only the seconds of a clock time may have decimals")                  \
    X(ExprClockFields, "a clock time has at most hours, minutes and seconds")                   \
    X(ExprUnitOrder, "units go from the largest to the smallest, each once")                    \
    X(ExprUnitAlone, "a unit needs a number before it")                                         \
    X(ExprValueMissing, "a value is missing here")                                              \
    X(ExprEndsEarly, "the expression ends where a value belongs")                               \
    X(ExprOperatorMissing, "an operator is missing before this")                                \
    X(ExprNotOpened, "a closing parenthesis without an opening one")                            \
    X(ExprNotClosed, "a parenthesis is left open")                                              \
    X(ExprAddNumber, "a number cannot be added to a duration")                                  \
    X(ExprAddDuration, "a duration cannot be added to a number")                                \
    X(ExprSubtractNumber, "a number cannot be subtracted from a duration")                      \
    X(ExprSubtractDuration, "a duration cannot be subtracted from a number")                    \
    X(ExprMultiplyDurations, "a duration cannot be multiplied by a duration")                   \
    X(ExprDivideByDuration, "a number cannot be divided by a duration")                         \
    X(ExprDivideByZero, "division by zero")                                                     \
    X(ExprHoursLimit, "a duration beyond 100,000,000 hours")                                    \
    X(ExprNotExact, "a value too large or too finely divided to be kept exactly")               \
    X(ExprSpanTimes, "'to' goes between two times of day")                                      \
    X(ExprTimeOfDay, "a time of day is below 24:00")                                            \
    X(ExprSpanAlone, "a span between times of day goes in parentheses of its own")              \
    /* {0}: a result in words. */                                                               \
    X(ResultSpoken, "Result {0}")                                                               \
    X(HoursUnit, "Hrs")                                                                         \
    X(MinutesUnit, "Min")                                                                       \
    X(SecondsUnit, "Sec")                                                                       \
    X(HourLabel, "Hour")                                                                        \
    X(SecondsLabel, "Seconds")                                                                  \
    X(HoursLabel, "Hours")                                                                      \
    X(Clear, "Clear")                                                                           \
    X(Convert, "Convert")                                                                       \
    /* Main's menus and caption's companions. */                                                \
    X(MenuFile, "&File")                                                                        \
    X(MenuExit, "&Exit")                                                                        \
    X(MenuOptions, "&Options")                                                                  \
    X(MenuStdMil, "&Standard\\Military Time Converter")                                         \
    X(MenuDateAnalysis, "&Date Analysis Engine")                                                \
    X(MenuHideFractions, "&Hide Fraction Section")                                              \
    X(MenuTape, "&Tape")                                                                        \
    X(MenuHelp, "&Help")                                                                        \
    X(MenuContents, "&Contents")                                                                \
    X(MenuAbout, "&About")                                                                      \
    X(MenuInformation, "&Information")                                                          \
    /* Options > Language: the system's own; the box after a choice. */                         \
    X(MenuLanguage, "&Language")                                                                \
    X(LanguageSystem, "&System")                                                                \
    X(LanguageTitle, "Language")                                                                \
    X(LanguageNextStart, "The new language shows when Tempovex is started again.")              \
    /* The About window: {0} the program's title, its version. */                               \
    X(AboutCaption, "About {0}")                                                                \
    X(AboutVersion, "Version {0}")                                                              \
    X(AboutIconSpoken, "Tempovex icon")                                                         \
    X(AboutFeedback, "Send comments or feedback to")                                            \
    X(AboutClickOnce, "Click Once")                                                             \
    X(AboutMailDescription, "Send feedback by mail")                                            \
    X(AboutOk, "OK")                                                                            \
    X(AboutOkSpoken, "OK, close the About window")                                              \
    X(AboutSysInfo, "&System Info...")                                                          \
    X(AboutSysInfoSpoken, "System Info")                                                        \
    X(AboutSysInfoDescription, "Starts the system information program")                         \
    /* The time calculator. */                                                                  \
    X(CalcEnterHours, "Enter Whole Hours")                                                      \
    X(CalcEnterMinutes, "Enter Whole Minutes")                                                  \
    X(CalcEnterSeconds, "Enter Seconds")                                                        \
    X(CalcAnotherSet, "Enter Another Set")                                                      \
    X(CalcResultHere, "Result Displayed Here")                                                  \
    X(CalcFirstHours, "First set, hours")                                                       \
    X(CalcFirstMinutes, "First set, minutes")                                                   \
    X(CalcFirstSeconds, "First set, seconds")                                                   \
    X(CalcSecondHours, "Second set, hours")                                                     \
    X(CalcSecondMinutes, "Second set, minutes")                                                 \
    X(CalcSecondSeconds, "Second set, seconds")                                                 \
    X(CalcResultHours, "Result, hours")                                                         \
    X(CalcResultMinutes, "Result, minutes")                                                     \
    X(CalcResultSeconds, "Result, seconds")                                                     \
    X(CalcConstant, "Constant")                                                                 \
    X(CalcConstantLabel, "(Constant)")                                                          \
    X(CalcCopyResult, "Copy As h:mm:ss")                                                        \
    X(CopyValue, "Copy Value")                                                                  \
    X(CalcPlus, "+")                                                                            \
    X(CalcMinus, "-")                                                                           \
    X(CalcTimes, "X")                                                                           \
    X(CalcDivide, "/")                                                                          \
    X(CalcEquals, "=")                                                                          \
    X(CalcAdd, "Add")                                                                           \
    X(CalcMinusTip, "Minus")                                                                    \
    X(CalcSubtract, "Subtract")                                                                 \
    X(CalcMultiplyTip, "Multiply (With A Constant)")                                            \
    X(CalcMultiply, "Multiply")                                                                 \
    X(CalcDivideTip, "Divide (By A Constant)")                                                  \
    X(CalcDivideSpoken, "Divide")                                                               \
    X(CalcCalculate, "Calculate")                                                               \
    X(CalcPassValue, "Pass Value")                                                              \
    X(CalcPassValueTip, "Send Result To The Top")                                               \
    X(CalcPassValueSpoken, "Pass value")                                                        \
    X(CalcMultipliedWith, "Enter A Value To Be Multiplied With")                                \
    X(CalcDividedBy, "Enter A Value To Be Divided By")                                          \
    X(CalcOperatorPlus, "Operator: plus")                                                       \
    X(CalcOperatorMinus, "Operator: minus")                                                     \
    X(CalcOperatorTimes, "Operator: times")                                                     \
    X(CalcOperatorDivided, "Operator: divided by")                                              \
    X(CalcOperatorChoose, "Operator: choose one first")                                         \
    X(CalcOperatorNone, "Operator: none")                                                       \
    X(CalcChooseOperator, "Choose an operator first")                                           \
    /* The Fraction Converter and the Fraction Creator. */                                      \
    X(ConverterTitle, "Fraction Converter")                                                     \
    X(ConverterValueTip, "Enter A Fractional Time Value Here")                                  \
    X(ConverterValueSpoken, "Fraction Converter, time value")                                   \
    X(ConverterInHours, "Time value in hours")                                                  \
    X(ConverterInMinutes, "Time value in minutes")                                              \
    X(ConverterConvertSpoken, "Convert the time value")                                         \
    X(ConverterClearSpoken, "Clear the Fraction Converter")                                     \
    X(ConverterResultTip, "Results Can Be Copied, Not Edited")                                  \
    X(ConverterResultHours, "Fraction Converter result, hours")                                 \
    X(ConverterResultMinutes, "Fraction Converter result, minutes")                             \
    X(ConverterResultSeconds, "Fraction Converter result, seconds")                             \
    X(CreatorTitle, "Fraction Creator")                                                         \
    X(CreatorHours, "Fraction Creator, hours")                                                  \
    X(CreatorMinutes, "Fraction Creator, minutes")                                              \
    X(CreatorSeconds, "Fraction Creator, seconds")                                              \
    X(CreatorConvertSpoken, "Create the fraction")                                              \
    X(CreatorClearSpoken, "Clear the Fraction Creator")                                         \
    X(CreatorResultTip, "Result Can Be Copied, Not Edited")                                     \
    X(CreatorResultSpoken, "Fraction Creator result")                                           \
    X(CreatorInHours, "Result in hours")                                                        \
    X(CreatorInMinutes, "Result in minutes")                                                    \
    X(CreatorInSeconds, "Result in seconds")                                                    \
    /* The Standard\Military converter. */                                                      \
    X(StdMilCaption, "Standard\\Military Time Converter")                                       \
    X(StdMilToMilitary, "Standard To Military")                                                 \
    X(StdMilHourTip, "Enter An Hour From 1 To 12")                                              \
    X(StdMilHourSpoken, "Standard time, hour")                                                  \
    X(StdMilColon, ":")                                                                         \
    X(StdMilMinutesTip, "Enter Minutes From 0 To 59")                                           \
    X(StdMilMinutesSpoken, "Standard time, minutes")                                            \
    X(Am, "AM")                                                                                 \
    X(AmSpoken, "AM, before noon")                                                              \
    X(Pm, "PM")                                                                                 \
    X(PmSpoken, "PM, after noon")                                                               \
    X(StdMilToMilitarySpoken, "Convert to military time")                                       \
    X(StdMilClearStandard, "Clear standard to military")                                        \
    X(StdMilMilitaryTip, "Military Time")                                                       \
    X(StdMilMilitaryResult, "Result, military time")                                            \
    X(StdMilToStandard, "Military To Standard")                                                 \
    X(StdMilMilitarySpoken, "Military time")                                                    \
    X(StdMilToStandardSpoken, "Convert to standard time")                                       \
    X(StdMilClearMilitary, "Clear military to standard")                                        \
    X(StdMilStandardTip, "Standard Time")                                                       \
    X(StdMilStandardResult, "Result, standard time")                                            \
    /* {0}: the military time; the standard time. */                                            \
    X(StdMilMilitaryAnnounced, "Result {0} Hours")                                              \
    X(StdMilStandardAnnounced, "Result {0}")                                                    \
    /* {0}:{1} the hour and the minutes, {2} AM or PM. */                                       \
    X(StandardTime, "{0}:{1} {2}")                                                              \
    /* The Date Analysis window. */                                                             \
    X(DateCaption, "Date Analysis")                                                             \
    X(DateEngine, "Date Analysis Engine")                                                       \
    X(DateYearTip, "A 4 Digit Integer Value")                                                   \
    X(DateYear, "Year")                                                                         \
    X(DateRangeSpoken, "Range, lowest accepted year")                                           \
    X(DateDisplayCalendar, "Display Calendar")                                                  \
    X(DateDisplayCalendarSpoken, "Display calendar")                                            \
    X(DateMinimumTip, "Only Theoretical Analysis Before 1583")                                  \
    X(DateMinimumSpoken, "Lowest accepted year")                                                \
    X(DateAd, "AD")                                                                             \
    X(DateTo, "TO")                                                                             \
    X(DateLastYear, "3000 ")                                                                    \
    X(DateRange, "Range")                                                                       \
    X(DateDay, "Day")                                                                           \
    X(DateDayTip, "Any Value Between 1 & 31")                                                   \
    X(DateMonth, "Month")                                                                       \
    X(DateMonthTip, "Months January To December")                                               \
    X(DateAnalyze, "Analyze")                                                                   \
    X(DateAnalyzeTip, "Find The Day Of Date")                                                   \
    X(DateDayOfWeek, "Day Of The Week")                                                         \
    X(DateOutputTip, "The Analysis Result")                                                     \
    X(DateOutputSpoken, "Day of the week")                                                      \
    X(DateTheoreticalTip, "Results Are Theoretical")                                            \
    X(DateTheoretical, "Theoretical")                                                           \
    X(DateFactualTip, "Results Are Factual")                                                    \
    X(DateFactual, "Factual")                                                                   \
    X(DateTheoreticalOn, "Theoretical: on")                                                     \
    X(DateTheoreticalOff, "Theoretical: off")                                                   \
    X(DateFactualOn, "Factual: on")                                                             \
    X(DateFactualOff, "Factual: off")                                                           \
    X(DateReset, "Reset")                                                                       \
    X(DateResetTip, "Reset All Values To Default")                                              \
    X(DateClearTip, "Clear The Values")                                                         \
    X(DateCalendarMonth, "Calendar month")                                                      \
    X(DateCalendarYear, "Calendar year")                                                        \
    X(DateSu, "SU")                                                                             \
    X(DateMo, "MO")                                                                             \
    X(DateTu, "TU")                                                                             \
    X(DateWe, "WE")                                                                             \
    X(DateTh, "TH")                                                                             \
    X(DateFr, "FR")                                                                             \
    X(DateSa, "SA")                                                                             \
    /* {0}: the weekday; the announcement of an analysis. */                                    \
    X(DateTheoreticalAnnounced, "{0}, theoretical")                                             \
    X(DateFactualAnnounced, "{0}, factual")                                                     \
    /* A calendar cell by its weekday: {0} its week. */                                         \
    X(DateCellSunday, "Calendar, week {0}, Sunday")                                             \
    X(DateCellMonday, "Calendar, week {0}, Monday")                                             \
    X(DateCellTuesday, "Calendar, week {0}, Tuesday")                                           \
    X(DateCellWednesday, "Calendar, week {0}, Wednesday")                                       \
    X(DateCellThursday, "Calendar, week {0}, Thursday")                                         \
    X(DateCellFriday, "Calendar, week {0}, Friday")                                             \
    X(DateCellSaturday, "Calendar, week {0}, Saturday")                                         \
    X(January, "January")                                                                       \
    X(February, "February")                                                                     \
    X(March, "March")                                                                           \
    X(April, "April")                                                                           \
    X(May, "May")                                                                               \
    X(June, "June")                                                                             \
    X(July, "July")                                                                             \
    X(August, "August")                                                                         \
    X(September, "September")                                                                   \
    X(October, "October")                                                                       \
    X(November, "November")                                                                     \
    X(December, "December")                                                                     \
    X(Sunday, "Sunday")                                                                         \
    X(Monday, "Monday")                                                                         \
    X(Tuesday, "Tuesday")                                                                       \
    X(Wednesday, "Wednesday")                                                                   \
    X(Thursday, "Thursday")                                                                     \
    X(Friday, "Friday")                                                                         \
    X(Saturday, "Saturday")                                                                     \
    /* The Information window. */                                                               \
    X(InformationCaption, "Information")                                                        \
    X(InformationFrame, "Facts About The Gregorian Calendar")                                   \
    X(InformationFact1,                                                                         \
      "It was fully implemented in 1583. Therefore, any year before that can only be "          \
      "calculated in theory.")                                                                  \
    X(InformationFact2,                                                                         \
      "Months January, March, May, July, August, October and December have 31 days. All the "   \
      "rest have 30 days except February, which has either 28 or 29 days.")                     \
    X(InformationFact3,                                                                         \
      "This engine takes into account leap years and leap centuries for accuracy of analysis.") \
    /* The Help window: {0} the program's title. Each part of the manual is a */                \
    /* heading and its paragraphs. */                                                           \
    X(HelpCaption, "{0} Help")                                                                  \
    X(HelpTextSpoken, "Help text")                                                              \
    X(HelpHelpHeading, "Help")                                                                  \
    X(HelpIntro,                                                                                \
      "F1, or Help > Contents, in the main window or the Date Analysis window opens this "      \
      "help at the part about that window. Esc closes it.")                                     \
    X(HelpCalculatorHeading, "Time Calculator")                                                 \
    X(HelpCalculator1,                                                                          \
      "Type whole hours, whole minutes and seconds in the top row. Minutes and seconds above "  \
      "59 are taken as they are and come out as hours and minutes; only the seconds may have "  \
      "a fraction.")                                                                            \
    X(HelpCalculator2,                                                                          \
      "Press + or - and type a second set in the middle row, or press X or / and type a "       \
      "constant to multiply with or divide by. Press = for the result in the bottom row. "      \
      "Pass Value moves the result up into the top row for the next calculation; Clear "        \
      "empties the calculator.")                                                                \
    X(HelpCalculator3,                                                                          \
      "A result may not be more than 999 hours, nor less than nothing. Fractional hours or "    \
      "minutes are refused (the Fraction Converter takes them), and so is a division by "       \
      "zero.")                                                                                  \
    X(HelpConverterHeading, "Fraction Converter")                                               \
    X(HelpConverter1,                                                                           \
      "Type a fractional time value, choose Hrs or Min and press Convert for whole hours, "     \
      "whole minutes and seconds: 1.75 hours are 1 hour 45 minutes, 90.5 minutes are 1 hour "   \
      "30 minutes 30 seconds. A result of more than 999 hours is refused. Clear empties it.")   \
    X(HelpCreatorHeading, "Fraction Creator")                                                   \
    X(HelpCreator1,                                                                             \
      "Type whole hours, whole minutes and seconds, choose Hrs, Min or Sec and press Convert "  \
      "for one fractional number: 1 hour 30 minutes is 1.5 hours, 90 minutes or 5400 "          \
      "seconds. Options > Hide Fraction Section hides the Fraction Converter and the "          \
      "Fraction Creator.")                                                                      \
    X(HelpPasteHeading, "Pasting Durations")                                                    \
    X(HelpPaste1,                                                                               \
      "A duration pasted into any field of a set of hours, minutes and seconds fills the "      \
      "whole set: \"1:30:00\", \"1h 30m\" and \"90m\" each give 1 hour, 30 minutes and 0 "      \
      "seconds. A plain number goes into the field as it is; any other text is refused. "       \
      "The context menu of a result copies it as h:mm:ss.")                                     \
    X(HelpDateHeading, "Date Analysis")                                                         \
    X(HelpDate1,                                                                                \
      "Options > Date Analysis Engine opens it. Choose a day and a month, type a year of 4 "    \
      "digits and press Analyze for the day of the week. The Gregorian rules serve every "      \
      "year from 1 to 3000; a date that does not exist, such as 29 February of a common year "  \
      "or 31 April, is refused.")                                                               \
    X(HelpDate2,                                                                                \
      "The Range bar sets the lowest year accepted, from 1 to 2999 (1980 at first); a year "    \
      "below it or after 3000 is refused. Reset puts the values back and the range at 1583; "   \
      "Clear empties the values.")                                                              \
    X(HelpDate3,                                                                                \
      "The Theoretical light comes on for a date before 1583, since the calendar was fully "    \
      "in use only from then on: the result holds in theory. The Factual light comes on for "   \
      "a date from 1583 on. Tick Display Calendar to see the month laid out.")                  \
    X(HelpInformationHeading, "Information")                                                    \
    X(HelpInformation1,                                                                         \
      "Help > Information in the Date Analysis window opens the facts about the Gregorian "     \
      "calendar that the analysis rests on.")                                                   \
    X(HelpStdMilHeading, "Standard\\Military Time Converter")                                   \
    X(HelpStdMil1,                                                                              \
      "Options > Standard\\Military Time Converter opens it. Standard To Military: type an "    \
      "hour from 1 to 12 and minutes from 0 to 59, choose AM or PM and press Convert for the "  \
      "military time. Military To Standard: type a time from 0000 to 2359 and press Convert "   \
      "for the standard time.")                                                                 \
    X(HelpTapeHeading, "Tape")                                                                  \
    X(HelpTape1,                                                                                \
      "Options > Tape opens it. Every result of the calculator, the Fraction Converter and "    \
      "the Fraction Creator goes on the Tape at once, in every form, with its total and "       \
      "average under the list. Copy copies the selected entries, or all; Save As... writes "    \
      "them to a CSV file; Delete takes away the selected entries and Clear all of them; "      \
      "Undo brings back what was last deleted or cleared.")                                     \
    X(HelpTape2,                                                                                \
      "The Tape lasts from one run to the next in tape.csv in the user's data folder: on "      \
      "Linux $XDG_DATA_HOME/tempovex/tape.csv (an absolute XDG_DATA_HOME only), else "          \
      "~/.local/share/tempovex/tape.csv; on Windows %APPDATA%\\Tempovex\\tape.csv. Two "        \
      "running copies share it. The oldest entries beyond 100,000 are moved to an archive "     \
      "file beside it.")                                                                        \
    /* {0}: the path of the tape file of this run. */                                           \
    X(HelpTapeHere, "Here the Tape is kept in: {0}")                                            \
    X(HelpTapeInMemory,                                                                         \
      "Here the system names no folder for the user's data, so the Tape is kept in memory "     \
      "only.")                                                                                  \
    X(HelpAboutHeading, "About")                                                                \
    X(HelpAbout1,                                                                               \
      "Help > About names the program and its version. System Info... starts the system "       \
      "information program, and the mail link sends feedback.")                                 \
    /* The forms of a duration: {0} a number of days, {1} the clock. */                         \
    X(OneDayClock, "{0} day {1}")                                                               \
    X(DaysClock, "{0} days {1}")                                                                \
    /* {0}: a number. */                                                                        \
    X(HoursForm, "{0} Hrs")                                                                     \
    X(MinutesForm, "{0} Min")                                                                   \
    X(SecondsForm, "{0} Sec")                                                                   \
    /* {0}: the seconds, {1} the whole seconds they are shown as. */                            \
    X(SecondsWholeForm, "{0} Sec ({1} whole)")

// The values run from 0 without gaps, in the order of the list, because no enumerator is given a
// value of its own: Reminder is 0, Correction is 1. texts.cpp uses the value as the index into its
// English texts, its names and each language's table. Entries may still be moved or inserted
// freely, since those arrays are expanded from the same list and .po rows are matched by text and
// name, not by number. A number stored outside the program would not survive such a move. The
// enumeration is scoped, so short names such as May or Clear do not leak into the namespace.
enum class TextId : std::uint16_t {
// Takes the name from each entry and drops the English; texts.cpp expands the same list again,
// once for the English and once for the names. The name is more than a label in the code:
// texts.cpp turns it into a string and compares it with the msgctxt of a .po row. After an entry
// is renamed, a row that carries the old name no longer matches, the entry falls back to English
// unless a row without a name fits it, and UnmatchedRows reports the old row. Two entries with one
// name do not compile.
#define TEMPOVEX_TEXT_ID(id, english) id,
    // Expands to "Reminder, Correction, ..." with a comma after the last name too, which an
    // enumeration allows. In the list itself each line but the last must end in a backslash, and
    // remarks must be of the slash-star kind: lines are joined before comments are removed, so a
    // double-slash remark would swallow every entry after it. Changing an entry's English cuts it
    // off from its .po rows, which are matched by the exact English. The English of ExcessHours is
    // also checked when texts.cpp is compiled: the first number in it must equal kHoursLimit.
    TEMPOVEX_TEXTS(TEMPOVEX_TEXT_ID)
#undef TEMPOVEX_TEXT_ID
};

// Each entry adds one "+1" after the leading 0, so a list of three entries would give 0 +1 +1 +1 =
// 3. The count therefore follows the list by itself and needs no closing enumerator, which would
// otherwise be a TextId without a text. It sizes the arrays in texts.cpp that a TextId indexes,
// and it bounds the loops that turn a counter back into a TextId: each value from 0 to kTextCount
// - 1 is an entry, and kTextCount itself is not.
inline constexpr std::size_t kTextCount = 0
#define TEMPOVEX_TEXT_COUNT(id, english) +1
    TEMPOVEX_TEXTS(TEMPOVEX_TEXT_COUNT)
#undef TEMPOVEX_TEXT_COUNT
    ;

// The languages the program speaks. English is the catalogue's own; each
// other one is a table made at build time from its po/<code>.po, where an
// entry it lacks is shown in English.
enum class Language { English, German, French, Spanish };

// One row of the table of languages in texts.cpp. The rows are written by position, as in
// {Language::German, "de", "Deutsch"}, so the order of the fields matters: code and name have the
// same type, and swapping them would compile without a word. Both views point at string literals
// there, so a copy of a row stays usable for the whole run. The rows stand in another order than
// the Language enumerators, so a row must be looked up by its language and not by the enumerator's
// number.
struct LanguageName {
    // The key NameOf searches by. The first row that matches is taken, so a language belongs in
    // the table once. A new enumerator needs a row in the table and a case in TableOf as well:
    // without the row NameOf answers with English, and without the case TableOf hands out the
    // English texts even if the language has a .po file.
    Language language;
    // MakeTable and UnmatchedRows pass this code to TranslationRows to get the language's rows, so
    // for German they ask for "de". They return before that for English, whose texts are the
    // catalogue's own. The code has to agree with what the build calls the language's table, or
    // the lookup is made under the wrong name.
    std::string_view code;  // "de": the .po file's name and the setting's value
    std::string_view name;  // "Deutsch": the language in its own words
};

// Every language, in the order Options > Language lists them.
std::span<const LanguageName> Languages();
// Walks the table row by row and returns a reference into it, which stays valid for the whole run.
// A value that has no row, such as one cast from a number out of range, gets the row at index 1.
// That row is English only as long as the table keeps its order, so a language inserted before
// English means changing that index too. The overload that takes a TextId is a different lookup,
// chosen by the argument's type, and gives an entry's name in the catalogue.
const LanguageName& NameOf(Language language);

// The language of this run: set once as the program starts, before a window
// is built; English until then.
Language CurrentLanguage();
// Stores the value in an atomic and does nothing else: no table is made here, and no window is
// told. A text fetched earlier keeps the language it was fetched in, so a call after windows are
// built would leave old captions beside new ones. The store is relaxed, which means that another
// thread reads either the old language or the new one, but cannot conclude from the new one that
// anything else written before it is visible. The choice is not checked against the table of
// languages.
void SetCurrentLanguage(Language language);

// The entry in a language; by default the language of this run.
std::string_view Text(TextId id);
// The first call for a language builds its whole table: it starts as a copy of the English, then
// every .po row is compared with every entry. The table is a local static, so threads that ask at
// the same moment wait for one build, and later calls only index an array. A row without a name
// serves each entry with its English, as "Tape" does for TapeTitle and HelpTapeHeading, unless a
// row names the entry. The view is not a copy, its "{0}" places are still unfilled, and the id
// must be below kTextCount because the index is not checked.
std::string_view Text(TextId id, Language language);

// The entry's name in the catalogue, "NoNegatives".
std::string_view NameOf(TextId id);

// Whether the language's table has its own text for the entry. The forms of
// a duration (FormsLine's "Hrs", "1 day 3:15:30") are never translated:
// a user copies them from the Tape and pastes them back, and the program
// reads them in English in every language.
bool IsTranslated(TextId id, Language language);
// Depends on the entry alone, not on a language. MakeTable skips every row for a fixed entry, so
// its English stays even where a .po file offers a translation, and IsTranslated answers false for
// it. UnmatchedRows does not ask this function, so such a row still counts as matched. An entry
// not named in the switch may be translated: a new text that scripts or the program itself read
// back has to be added there. HoursForm, "{0} Hrs", is fixed, while the label HoursUnit, "Hrs", is
// a separate entry and is not.
bool IsFixedText(TextId id);

// The rows of a language's .po file that match no entry of the catalogue
// (an English text changed since the file was written): "msgctxt|msgid".
std::vector<std::string> UnmatchedRows(Language language);

// The entry with "{0}", "{1}", ... replaced by the arguments in that order;
// a place without an argument is left as it is.
std::string Format(std::string_view pattern, std::initializer_list<std::string_view> arguments);
std::string Format(TextId id, std::initializer_list<std::string_view> arguments);

// What a form says in a caption, a tooltip, a spoken name or a
// description: an entry of the catalogue, with an argument for its "{0}"
// where it has one, or a text that is no word of the program's and stays
// as it is in every language (a number, an address, a setting of the
// build). Front ends show it through Shown.
struct UiText {
    // Decides how the other two fields are read, so it has to be looked at before them. When true,
    // id names the entry and text is only its argument; when false, id means nothing and text is
    // shown as it is. The constructors that take a TextId set it, and Verbatim leaves it false.
    // Code that changes a field by hand must keep the three in step, since all of them are public.
    bool fromCatalogue = false;
    // Without a value this is 0, which is also the number of Reminder, the first entry. The id
    // alone therefore cannot tell "no entry" from "Reminder"; only fromCatalogue can. The fixed
    // starting value matters all the same: comparison takes in this field too, so two verbatim
    // texts with the same characters are equal only because both leave it at 0.
    TextId id{};
    // The argument of the entry's "{0}", or the whole text where the text is
    // not from the catalogue.
    std::string_view text{};

    // Has to be spelled out because the constructors below take away the implicit one. It gives
    // the empty text, which is what a form gets for a caption or tooltip it does not set; Shown
    // turns it into an empty string. Declaring constructors also means that the fields cannot be
    // filled by a braced list in their order, so a UiText starts from nothing, from an entry or
    // from Verbatim.
    constexpr UiText() = default;
    // Left implicit so that a form can write TextId::Clear where a UiText is expected. The
    // argument stays empty, yet Shown still passes it to Format, so a "{0}" in the entry is
    // replaced by nothing and not kept: AboutCaption given this way reads "About " in English. Use
    // the constructor below for an entry with a place. A plain string has no such conversion, so
    // text that skips translation must be marked by Verbatim.
    constexpr UiText(TextId entry) : fromCatalogue(true), id(entry) {}  // NOLINT: a form names it
    // The argument is kept as a view, not copied, so its characters must outlive each use of this
    // UiText: a string literal does, a temporary std::string does not. It goes into the entry
    // unchanged and is not translated; AboutCaption with "Tempovex" is shown as "About Tempovex"
    // in English. Only "{0}" can be filled this way. An entry with more places, such as
    // StandardTime with "{0}:{1} {2}", would show "{1} {2}" literally, so such a text is composed
    // with Format and then passed on as a finished string.
    constexpr UiText(TextId entry, std::string_view argument)
        : fromCatalogue(true), id(entry), text(argument) {}

    // True only for a text outside the catalogue that has no characters, as the default
    // constructor leaves it. A catalogue entry is not empty even when its argument is, so
    // AboutCaption with an empty argument answers false. The entry itself is not looked up, which
    // keeps the test independent of the language and usable in constant expressions.
    constexpr bool empty() const { return !fromCatalogue && text.empty(); }
    // Compares fromCatalogue, id and text in turn, the text by its characters and not by where
    // they are stored. It compares what was asked for, not what is shown: Verbatim("Clear")
    // differs from TextId::Clear, and TapeTitle differs from HelpTapeHeading, although each pair
    // reads the same in English. Because a TextId converts implicitly, a UiText can be compared
    // with one directly, and that is true only when the UiText has no argument. The compiler
    // derives != from this, and a field added later joins the comparison by itself.
    friend constexpr bool operator==(const UiText&, const UiText&) = default;
};

// A text that stays the same in every language.
constexpr UiText Verbatim(std::string_view text) {
    // Starts from the default state, so fromCatalogue is false and id is 0, and neither has to be
    // set here. Going through a named function and not a constructor makes each untranslated text
    // visible where a form is written.
    UiText t;
    // Only the view is stored, so the caller's characters must live as long as the UiText is shown
    // or compared. Shown copies such a text without passing it through Format, so a "{0}" inside
    // it appears exactly as typed.
    t.text = text;
    // Returned by value, which copies a flag, a number and a view but no characters. With a string
    // literal as argument the whole call can be evaluated at compile time, so it may stand in a
    // constexpr table beside plain TextId entries.
    return t;
}

// The text as this run's language shows it.
std::string Shown(const UiText& text);

}  // namespace tempovex
