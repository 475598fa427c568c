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
    /* The words for durations: {0} a number. */                                                \
    X(OneHour, "{0} hour")                                                                      \
    X(Hours, "{0} hours")                                                                       \
    X(OneMinute, "{0} minute")                                                                  \
    X(Minutes, "{0} minutes")                                                                   \
    X(OneSecond, "{0} second")                                                                  \
    X(Seconds, "{0} seconds")                                                                   \
    /* {0} hours, {1} minutes, {2} seconds, each in words. */                                   \
    X(DurationSpoken, "{0} {1} {2}")                                                            \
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
    /* The forms of a duration: {0} a number of days, {1} the clock. */                         \
    X(OneDayClock, "{0} day {1}")                                                               \
    X(DaysClock, "{0} days {1}")                                                                \
    /* {0}: a number. */                                                                        \
    X(HoursForm, "{0} Hrs")                                                                     \
    X(MinutesForm, "{0} Min")                                                                   \
    X(SecondsForm, "{0} Sec")                                                                   \
    /* {0}: the seconds, {1} the whole seconds they are shown as. */                            \
    X(SecondsWholeForm, "{0} Sec ({1} whole)")

enum class TextId : std::uint16_t {
#define TEMPOVEX_TEXT_ID(id, english) id,
    TEMPOVEX_TEXTS(TEMPOVEX_TEXT_ID)
#undef TEMPOVEX_TEXT_ID
};

inline constexpr std::size_t kTextCount = 0
#define TEMPOVEX_TEXT_COUNT(id, english) +1
    TEMPOVEX_TEXTS(TEMPOVEX_TEXT_COUNT)
#undef TEMPOVEX_TEXT_COUNT
    ;

// The languages the program speaks. English is the catalogue's own; each
// other one is a table made at build time from its po/<code>.po, where an
// entry it lacks is shown in English.
enum class Language { English, German, French, Spanish };

struct LanguageName {
    Language language;
    std::string_view code;  // "de": the .po file's name and the setting's value
    std::string_view name;  // "Deutsch": the language in its own words
};

// Every language, in the order Options > Language lists them.
std::span<const LanguageName> Languages();
const LanguageName& NameOf(Language language);

// The language of this run: set once as the program starts, before a window
// is built; English until then.
Language CurrentLanguage();
void SetCurrentLanguage(Language language);

// The entry in a language; by default the language of this run.
std::string_view Text(TextId id);
std::string_view Text(TextId id, Language language);

// The entry's name in the catalogue, "NoNegatives".
std::string_view NameOf(TextId id);

// Whether the language's table has its own text for the entry. The forms of
// a duration (FormsLine's "Hrs", "1 day 3:15:30") are never translated:
// a user copies them from the Tape and pastes them back, and the program
// reads them in English in every language.
bool IsTranslated(TextId id, Language language);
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
    bool fromCatalogue = false;
    TextId id{};
    // The argument of the entry's "{0}", or the whole text where the text is
    // not from the catalogue.
    std::string_view text{};

    constexpr UiText() = default;
    constexpr UiText(TextId entry) : fromCatalogue(true), id(entry) {}  // NOLINT: a form names it
    constexpr UiText(TextId entry, std::string_view argument)
        : fromCatalogue(true), id(entry), text(argument) {}

    constexpr bool empty() const { return !fromCatalogue && text.empty(); }
    friend constexpr bool operator==(const UiText&, const UiText&) = default;
};

// A text that stays the same in every language.
constexpr UiText Verbatim(std::string_view text) {
    UiText t;
    t.text = text;
    return t;
}

// The text as this run's language shows it.
std::string Shown(const UiText& text);

}  // namespace tempovex
