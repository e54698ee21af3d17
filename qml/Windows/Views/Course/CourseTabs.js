.pragma library
// Tab columns of the course lesson pages (LessonPage tabs): each tab is its
// text, the number of the sub-view it loads (the page's `subViews`) and the
// variant that sub-view shows (0 when it has only one).

function tab(text, view, variant) {
    return { text: text, view: view, variant: variant === undefined ? 0 : variant }
}

// Upgraded beginner course. The first lesson starts with posture and pen
// holding; lesson "32" has no extension exercise.
function chujiNew(lessonId) {
    var id = String(lessonId)
    var tabs
    if (id === "1") {
        tabs = [tab("1.正确的坐姿", 5, 1), tab("2.正确的执笔", 8, 2), tab("3.静心三分钟", 1),
                tab("4.笔画讲解", 6, 1), tab("5.笔画练习", 6, 2), tab("6.范字练习", 4)]
    } else {
        tabs = [tab("1.静心三分钟", 1), tab("2.笔画讲解", 2, 1), tab("3.笔画练习", 2, 2),
                tab("4.范字讲解", 3, 1), tab("5.范字练习", 4)]
        if (id !== "32")
            tabs.push(tab("6.拓展练习", 3, 2))
    }
    // The etymology videos of the model characters close every lesson.
    tabs.push(tab((tabs.length + 1) + ".说文解字", 7))
    return tabs
}

// Regular-script quick writing: the same for every lesson.
function kaishukuaixie() {
    return [tab("1.静心三分钟", 1), tab("2.课前导学", 2), tab("3.笔画讲解", 3), tab("4.范字讲解", 4),
            tab("5.范字笔顺", 5), tab("6.说文解字", 6), tab("7.课后练习", 7)]
}
