// The headless input script: keys, text, mouse moves and clicks, message-box answers, frame shots
// and quitting, one command a line, consumed at most one command per pump so that every modal
// loop sees each event on its own (the commands are described in docs/testing.md).
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <strings.h>
#include <vector>

#include "platform/clock.h"
#include "platform/sys.h"
#include "platform/sysinternal.h"

// Parses a script into a list of commands and plays it back through the same delivery calls that
// feed input to the game. Loading replaces the list and resets the playback state; after that
// StepInputScript, called once per pump, moves gNext through the list. Waits and texts span
// several steps, tracked by gWaiting and gTextActive. Message boxes fetch their answers through
// TakeScriptAnswer, which shares gNext and so can also move playback on.
enum ScriptKind {
    CMD_WAIT,
    CMD_KEY,
    CMD_TEXT,
    CMD_MOVE,
    CMD_CLICK,
    CMD_RCLICK,
    CMD_ANSWER,
    CMD_SHOT,
    CMD_QUIT
};

struct ScriptCommand {
    ScriptKind kind;
    int a, b;         // wait: ms; key: virtual key, character; move and clicks: x, y; answer: the answer
    std::string text; // text: the characters; shot: the file
    // Kept so that a failure during playback, such as a shot that cannot be saved, can name its
    // line.
    int line;
};

static std::vector<ScriptCommand> gCommands;
// Index of the next command to run; while a text is being typed it stays on that text command.
static size_t gNext;
static int gLoaded;
static int gWaiting;
// ClockMs value at which the wait ends; meaningful only while gWaiting is set.
static uint32_t gWaitUntil;
static size_t gTextPos;
static int gTextActive;
// An answer the pump has reached but no box has taken yet, or 0. A later answer command replaces
// it.
static int gPendingAnswer;
// Set once the end of the script has been handled, so that closing is not requested again on later
// steps.
static int gEndDelivered;

static void ReportLine(int line, const char* problem, const char* text) {
    fprintf(stderr, "input script line %d: %s: %s (skipped)\n", line, problem, text);
}

// Reads one number within low..high and leaves rest just after it, so calls can be chained along a
// line. The number must end at a blank or the end of the text: 12abc and 10,20 are refused. On
// failure value and rest are left unset.
static int ParseNumber(const char* text, long low, long high, long* value, const char** rest) {
    while (*text == ' ' || *text == '\t')
        ++text;
    if (!*text) return -1;
    errno = 0;
    char* end = nullptr;
    long parsed = strtol(text, &end, 10);
    if (end == text || errno != 0 || parsed < low || parsed > high) return -1;
    if (*end && *end != ' ' && *end != '\t') return -1;
    *value = parsed;
    *rest = end;
    return 0;
}

static int OnlySpaces(const char* text) {
    while (*text == ' ' || *text == '\t')
        ++text;
    return *text == 0;
}

static int ParsePoint(const char* args, ScriptCommand* command) {
    long x, y;
    const char* rest;
    if (ParseNumber(args, 0, 32767, &x, &rest) != 0 || ParseNumber(rest, 0, 32767, &y, &rest) != 0 ||
        !OnlySpaces(rest))
        return -1;
    command->a = (int)x;
    command->b = (int)y;
    return 0;
}

// Adds at most one command. A line that cannot be parsed is reported and dropped, and the rest of
// the script still loads.
static void ParseLine(std::string line, int lineNumber) {
    // Removes the carriage return of Windows line ends, and with it any trailing blanks, so a text
    // command cannot end in spaces.
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
        line.pop_back();
    size_t start = line.find_first_not_of(" \t");
    // A # starts a comment only as the first character after the indent; in "text #1" it is typed.
    if (start == std::string::npos || line[start] == '#') return;
    // With no blank after the word the count is huge, and substr cuts it to the rest of the line.
    std::string word = line.substr(start, line.find_first_of(" \t", start) - start);
    size_t argStart = line.find_first_not_of(" \t", start + word.size());
    std::string args = argStart == std::string::npos ? std::string() : line.substr(argStart);
    ScriptCommand command{CMD_QUIT, 0, 0, std::string(), lineNumber};
    const char* a = args.c_str();
    const char* rest = nullptr;
    long value = 0;
    const char* w = word.c_str();
    if (strcasecmp(w, "wait") == 0) {
        command.kind = CMD_WAIT;
        if (ParseNumber(a, 0, 3600000, &value, &rest) != 0 || !OnlySpaces(rest))
            return ReportLine(lineNumber, "wait needs milliseconds", line.c_str());
        command.a = (int)value;
    } else if (strcasecmp(w, "key") == 0) {
        command.kind = CMD_KEY;
        int character = 0;
        int virtualKey = VirtualKeyForName(a, &character);
        if (virtualKey <= 0) return ReportLine(lineNumber, "unknown key", line.c_str());
        command.a = virtualKey;
        command.b = character;
    } else if (strcasecmp(w, "text") == 0) {
        command.kind = CMD_TEXT;
        command.text = args;
        if (args.empty()) return ReportLine(lineNumber, "text needs characters", line.c_str());
    } else if (strcasecmp(w, "move") == 0 || strcasecmp(w, "click") == 0 || strcasecmp(w, "rclick") == 0) {
        command.kind = strcasecmp(w, "move") == 0    ? CMD_MOVE
                       : strcasecmp(w, "click") == 0 ? CMD_CLICK
                                                     : CMD_RCLICK;
        if (ParsePoint(a, &command) != 0)
            return ReportLine(lineNumber, "needs X Y in frame pixels", line.c_str());
    } else if (strcasecmp(w, "answer") == 0) {
        command.kind = CMD_ANSWER;
        if (strcasecmp(a, "ok") == 0)
            command.a = ANSWER_OK;
        else if (strcasecmp(a, "cancel") == 0)
            command.a = ANSWER_CANCEL;
        else if (strcasecmp(a, "yes") == 0)
            command.a = ANSWER_YES;
        else if (strcasecmp(a, "no") == 0)
            command.a = ANSWER_NO;
        else
            return ReportLine(lineNumber, "answer must be ok, cancel, yes or no", line.c_str());
    } else if (strcasecmp(w, "shot") == 0) {
        command.kind = CMD_SHOT;
        command.text = args;
        if (args.empty()) return ReportLine(lineNumber, "shot needs a file name", line.c_str());
    } else if (strcasecmp(w, "quit") == 0) {
        command.kind = CMD_QUIT;
    } else {
        return ReportLine(lineNumber, "unknown command", line.c_str());
    }
    gCommands.push_back(command);
}

// Null gives an empty script that still counts as loaded, so the next step goes straight to the
// end handling.
void LoadInputScriptText(const char* text) {
    gCommands.clear();
    gNext = 0;
    gWaiting = 0;
    gTextActive = 0;
    gTextPos = 0;
    gPendingAnswer = 0;
    gEndDelivered = 0;
    gLoaded = 1;
    if (!text) return;
    int lineNumber = 1;
    const char* lineStart = text;
    for (const char* p = text;; ++p) {
        // The terminator also closes a line, so the last command needs no line end. Blank and
        // comment lines are counted too, which keeps reported numbers in step with the file.
        if (*p == '\n' || *p == 0) {
            ParseLine(std::string(lineStart, (size_t)(p - lineStart)), lineNumber++);
            if (*p == 0) break;
            lineStart = p + 1;
        }
    }
}

// The current script is replaced only after the whole file has been read; on any failure it stays
// as it was.
int LoadInputScriptFile(const char* path) {
    enum { MAX_SCRIPT_BYTES = 4 << 20 };
    FILE* file = path ? fopen(path, "rb") : nullptr;
    if (!file) return -1;
    std::string text;
    char chunk[4096];
    size_t got;
    while ((got = fread(chunk, 1, sizeof chunk, file)) > 0) {
        text.append(chunk, got);
        if (text.size() > MAX_SCRIPT_BYTES) {
            fclose(file);
            fprintf(stderr, "input script %s is too large\n", path);
            return -1;
        }
    }
    int failed = ferror(file);
    fclose(file);
    if (failed) return -1;
    LoadInputScriptText(text.c_str());
    return 0;
}

// A wait or text still in progress counts as unfinished, even when it is the last command.
int InputScriptFinished() {
    return gNext >= gCommands.size() && !gTextActive && !gWaiting;
}

int InputScriptLoaded() {
    return gLoaded;
}

// Returns 1 and the answer when the script has one ready, else 0 with answer untouched.
int TakeScriptAnswer(int* answer) {
    if (gPendingAnswer) {
        *answer = gPendingAnswer;
        // Cleared so that one answer command serves one box.
        gPendingAnswer = 0;
        return 1;
    }
    // A box shown before the pump reached the answer takes it straight away.
    if (gNext < gCommands.size() && gCommands[gNext].kind == CMD_ANSWER) {
        *answer = gCommands[gNext++].a;
        return 1;
    }
    return 0;
}

static void DeliverNextTextCharacter(const std::string& text) {
    uint32_t codePoint = 0;
    int used = DecodeUtf8Character(text.c_str() + gTextPos, &codePoint);
    if (used > 0) {
        gTextPos += (size_t)used;
        // Characters above 255 are skipped, but still use up a step.
        if (codePoint < 256) DeliverCharacter((int)codePoint);
    }
    // Moves on together with the last character, so the following command runs on the next step.
    if (used <= 0 || gTextPos >= text.size()) {
        gTextActive = 0;
        ++gNext;
    }
}

void StepInputScript() {
    if (!gLoaded) return;
    if (gWaiting) {
        // The signed difference stays right when the 32-bit clock wraps: with an end at 5 and a
        // clock of 0xFFFFFFFB it is -10, still waiting. Once the time is up, the next command runs
        // in this same step.
        if ((int32_t)(ClockMs() - gWaitUntil) < 0) return;
        gWaiting = 0;
    }
    if (gTextActive) {
        DeliverNextTextCharacter(gCommands[gNext].text);
        return;
    }
    if (gNext >= gCommands.size()) {
        if (!gEndDelivered && HasSystemExitCallback()) RequestWindowClose();
        gEndDelivered = 1;
        return;
    }
    const ScriptCommand& command = gCommands[gNext];
    switch (command.kind) {
    case CMD_WAIT:
        gWaiting = 1;
        gWaitUntil = ClockMs() + (uint32_t)command.a;
        break;
    case CMD_KEY:
        DeliverKeyDown(command.a, command.b);
        HoldKeyUntilNextPump(command.a);
        break;
    case CMD_TEXT:
        // The first character goes out in this step. DeliverNextTextCharacter advances gNext
        // itself, so this case returns instead of reaching the increment below.
        gTextActive = 1;
        gTextPos = 0;
        DeliverNextTextCharacter(command.text);
        return;
    case CMD_MOVE:
        DeliverMouseMove(command.a, command.b);
        break;
    case CMD_CLICK:
    case CMD_RCLICK:
        // The pointer is moved first, so the press and release arrive with it already at the
        // clicked point.
        DeliverMouseMove(command.a, command.b);
        DeliverMouseButton(command.kind == CMD_CLICK ? MSG_LBUTTONDOWN : MSG_RBUTTONDOWN, command.a,
                           command.b);
        DeliverMouseButton(command.kind == CMD_CLICK ? MSG_LBUTTONUP : MSG_RBUTTONUP, command.a, command.b);
        break;
    case CMD_ANSWER:
        gPendingAnswer = command.a;
        break;
    case CMD_SHOT:
        if (SaveFramePng(command.text.c_str()) != 0)
            fprintf(stderr, "input script line %d: cannot save the frame to %s\n", command.line,
                    command.text.c_str());
        break;
    case CMD_QUIT:
        RequestWindowClose();
        // Drops the commands that remain and marks the end as handled, so the next step does not
        // request a second close.
        gNext = gCommands.size();
        gEndDelivered = 1;
        return;
    }
    ++gNext;
}
