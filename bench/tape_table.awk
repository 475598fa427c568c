# The Tape benchmark's table, for either build: reads the samples as
#   ENTRIES TAPE FIGURE VALUE       (TAPE: big or empty)
# and prints, for each tape size, the median of each figure with the big
# tape and with the empty one measured beside it, and their ratio.
#   awk -v title="..." -f bench/tape_table.awk SAMPLES
function median(list,    v, n, i, j, t) {
    n = split(list, v, " ")
    if (n == 0) return ""
    for (i = 2; i <= n; ++i) {
        t = v[i] + 0
        for (j = i - 1; j >= 1 && v[j] + 0 > t; --j) v[j + 1] = v[j]
        v[j + 1] = t
    }
    return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
}
function cell(value, kib) {
    if (value == "") return sprintf("%7s", "-")
    return sprintf("%7.1f", kib ? value / 1024 : value)
}
{ sub(/\r$/, "") }
NF == 4 {
    key = $1 SUBSEP $2 SUBSEP $3
    samples[key] = samples[key] " " $4
    count[key]++
    if (!($1 in seen)) { seen[$1] = 1; sizes[++nsizes] = $1 }
}
END {
    nf = split("press_closed press_open first_paint open_tape rss rss_open", figures, " ")
    split("\"=\"_Tape_closed_ms \"=\"_Tape_open_ms first_paint_ms open_Tape_ms " \
          "RSS_settled_MiB RSS_Tape_open_MiB", heads, " ")
    print title
    line = sprintf("%-8s", "")
    for (f = 1; f <= nf; ++f) {
        h = heads[f]
        gsub(/_/, " ", h)
        line = line sprintf(" | %-23s", h)
    }
    print line
    line = sprintf("%-8s", "entries")
    for (f = 1; f <= nf; ++f) line = line sprintf(" | %7s %7s %7s", "big", "empty", "ratio")
    print line
    for (s = 1; s <= nsizes; ++s) {
        size = sizes[s]
        line = sprintf("%-8s", size)
        for (f = 1; f <= nf; ++f) {
            kib = figures[f] ~ /^rss/
            big = median(samples[size, "big", figures[f]])
            empty = median(samples[size, "empty", figures[f]])
            ratio = (big != "" && empty != "" && empty > 0) ? sprintf("%7.2f", big / empty) : "      -"
            line = line " | " cell(big, kib) " " cell(empty, kib) " " ratio
        }
        print line
    }
    print "samples per median (big/empty):"
    for (s = 1; s <= nsizes; ++s) {
        size = sizes[s]
        line = sprintf("%-8s", size)
        for (f = 1; f <= nf; ++f) {
            line = line sprintf(" %s %d/%d", figures[f], count[size, "big", figures[f]],
                                count[size, "empty", figures[f]])
        }
        print line
    }
    for (s = 1; s <= nsizes; ++s) {
        size = sizes[s]
        boxes = samples[size, "big", "boxes"] samples[size, "empty", "boxes"]
        n = split(boxes, b, " ")
        total = 0
        for (i = 1; i <= n; ++i) total += b[i]
        if (total > 0) {
            printf "%s entries: %d message boxes came up during the presses and were closed " \
                   "at once (their time is in the figures)\n", size, total
        }
    }
}
