<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Sentences</name>
    <message numerus="yes">
        <source>its Assignments page did not show %1 of the %n assignments the LMS lists for it within %2 s; the rows it showed are kept</source>
        <extracomment>%1 is how many assignments the page did not show, %n how many the LMS lists for the course, %2 a number of seconds.</extracomment>
        <translation>
            <numerusform>its Assignments page did not show %1 of the %n assignments the LMS lists for it within %2 s; the rows it showed are kept</numerusform>
            <numerusform>its Assignments page did not show %1 of the %n assignments the LMS lists for it within %2 s; the rows it showed are kept</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of its assignments are hidden by the page&apos;s own filters, so they were not read</source>
        <extracomment>%n is a number of assignments.</extracomment>
        <translation>
            <numerusform>%n of its assignments is hidden by the page&apos;s own filters, so it was not read</numerusform>
            <numerusform>%n of its assignments are hidden by the page&apos;s own filters, so they were not read</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>its due dates could not be read (%1), so Days Left is empty for %n of its assignments</source>
        <extracomment>%1 says why, %n is a number of assignments. Days Left is the name of a column of assignments.csv.</extracomment>
        <translation>
            <numerusform>its due dates could not be read (%1), so Days Left is empty for %n of its assignments</numerusform>
            <numerusform>its due dates could not be read (%1), so Days Left is empty for %n of its assignments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>How long a page was waited for.</extracomment>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>How long a page was waited for.</extracomment>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new assignments</source>
        <extracomment>%n is a number of assignments that were not in the earlier file.</extracomment>
        <translation>
            <numerusform>%n new assignment</numerusform>
            <numerusform>%n new assignments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n assignments with a new due date</source>
        <extracomment>%n is a number of assignments whose due date the LMS now gives another.</extracomment>
        <translation>
            <numerusform>%n assignment with a new due date</numerusform>
            <numerusform>%n assignments with a new due date</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n assignments graded, or now missing, late or excused</source>
        <extracomment>%n is a number of assignments whose Status (a column of assignments.csv) is now Graded, Missing, Late or Excused.</extracomment>
        <translation>
            <numerusform>%n assignment graded, or now missing, late or excused</numerusform>
            <numerusform>%n assignments graded, or now missing, late or excused</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n assignments no longer listed</source>
        <extracomment>%n is a number of assignments of the earlier file that the LMS no longer lists.</extracomment>
        <translation>
            <numerusform>%n assignment no longer listed</numerusform>
            <numerusform>%n assignments no longer listed</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message numerus="yes">
        <source>%n</source>
        <comment>a place in a list</comment>
        <extracomment>A place in a list, counted from 1, as the sentences of the catalogue take it: a language that writes the ending in those sentences (&quot;der %1. Kurs&quot;) keeps the number bare here; French writes it here, for sentences that speak of a masculine noun (1er, 2e).</extracomment>
        <translation>
            <numerusform>%n</numerusform>
            <numerusform>%n</numerusform>
        </translation>
    </message>
</context>
</TS>
