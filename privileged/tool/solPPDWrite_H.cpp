// solPPDWrite_H QUEUE [KEYWORD=CHOICE...]
//
// Sets installable options (the printer's optional hardware) as the PPD
// defaults of a CUPS queue. The panel runs it as root through sudo, so it
// trusts neither its environment nor its arguments: the environment is
// replaced by a fixed one before anything else runs, the queue must exist,
// every word must name an option of the queue's InstallableOptions group and
// one of its choices, and anything else is refused with a message on stderr
// and a non-zero status before the scheduler is asked to change anything.
//
// Exit status: 0 the defaults are set (or there was nothing to set), 1 the
// update failed, 2 the arguments were refused.

#include "model/CupsHandles.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

constexpr int kUpdateFailed = 1;
constexpr int kRefused = 2;
constexpr int kLpadminTimeoutMs = 30000;
const char* const kLpadmin = "/usr/sbin/lpadmin";
const char* const kInstallableGroup = "InstallableOptions";

// Text from the command line as it may reach a terminal: control characters
// (C0, DEL and C1, raw or UTF-8 encoded), bytes that are not UTF-8 and the
// backslash itself are written as \xNN, so no escape sequence in an argument
// can act on the terminal that shows the message.
std::string escaped(const std::string& text)
{
    std::string result;
    const auto hex = [&result](unsigned char c) {
        static const char digits[] = "0123456789abcdef";
        result += "\\x";
        result += digits[c >> 4];
        result += digits[c & 15];
    };
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    for (std::size_t i = 0; i < size;) {
        const unsigned char c = bytes[i];
        if (c < 0x80) {
            if (c < 0x20 || c == 0x7f || c == '\\')
                hex(c);
            else
                result += char(c);
            ++i;
            continue;
        }
        // A UTF-8 sequence: its length, the smallest code point it may
        // encode, and the code point itself.
        std::size_t length = 0;
        unsigned long minimum = 0;
        unsigned long codePoint = 0;
        if (c >= 0xc2 && c <= 0xdf) {
            length = 2, minimum = 0x80, codePoint = c & 0x1f;
        } else if (c >= 0xe0 && c <= 0xef) {
            length = 3, minimum = 0x800, codePoint = c & 0x0f;
        } else if (c >= 0xf0 && c <= 0xf4) {
            length = 4, minimum = 0x10000, codePoint = c & 0x07;
        }
        bool valid = length > 0 && i + length <= size;
        for (std::size_t k = 1; valid && k < length; ++k) {
            valid = (bytes[i + k] & 0xc0) == 0x80;
            codePoint = codePoint << 6 | (bytes[i + k] & 0x3f);
        }
        valid = valid && codePoint >= minimum && codePoint <= 0x10ffff &&
                !(codePoint >= 0xd800 && codePoint <= 0xdfff);
        if (!valid) {
            hex(c);
            ++i;
            continue;
        }
        if (codePoint <= 0x9f) {
            for (std::size_t k = 0; k < length; ++k)
                hex(bytes[i + k]);
        } else {
            result.append(text, i, length);
        }
        i += length;
    }
    return result;
}

int refuse(const std::string& message)
{
    std::fprintf(stderr, "solPPDWrite_H: %s\n", message.c_str());
    return kRefused;
}

int fail(const std::string& message)
{
    std::fprintf(stderr, "solPPDWrite_H: %s\n", message.c_str());
    return kUpdateFailed;
}

// The scheduler to use. CUPS_SERVER is kept only when it names a local socket
// (an absolute path to an existing socket): the test suite runs a private
// scheduler that way. Host names are never accepted, so a caller cannot send
// a root client to a server of its choosing on the network.
std::string localSocketServer(const char* value)
{
    if (!value || value[0] != '/')
        return std::string();
    struct stat info;
    if (stat(value, &info) != 0 || !S_ISSOCK(info.st_mode))
        return std::string();
    return value;
}

// Replaces the whole environment: nothing the caller set reaches libcups, Qt
// or lpadmin. When a private scheduler socket is used, the state folder points
// nowhere, so libcups has no local root certificate it could hand to that
// scheduler.
void resetEnvironment()
{
    const std::string server = localSocketServer(std::getenv("CUPS_SERVER"));
    clearenv();
    setenv("PATH", "/usr/sbin:/usr/bin:/sbin:/bin", 1);
    setenv("LC_ALL", "C", 1);
    setenv("TMPDIR", "/tmp", 1);
    if (!server.empty()) {
        setenv("CUPS_SERVER", server.c_str(), 1);
        setenv("CUPS_STATEDIR", "/nonexistent/optidesk-no-certificates", 1);
    }
}

const char* noPassword(const char*, http_t*, const char*, const char*, void*)
{
    return nullptr;
}

// CUPS queue names: 1-127 bytes, no control characters, blanks, slashes,
// backslashes, quotes, "?", "#" or "@" (the characters lpadmin refuses or
// reads as a remote or instance part), and not starting with "-".
bool isValidQueueName(const std::string& name)
{
    if (name.empty() || name.size() > 127 || name[0] == '-')
        return false;
    for (unsigned char c : name) {
        if (c <= ' ' || c == 127 || std::strchr("/\\?'\"#@", c))
            return false;
    }
    return true;
}

// PPD main keywords and choice keywords: printable ASCII without blanks,
// "/", ":" or "=", as the PPD format defines them. Quotes, backslashes and
// braces are refused as well: lpadmin reads its -o values as CUPS option text,
// where they would change the meaning.
bool isValidPpdWord(const std::string& word)
{
    if (word.empty() || word.size() > 40)
        return false;
    for (unsigned char c : word) {
        if (c <= ' ' || c >= 127 || std::strchr("/:=\'\"\\{}", c))
            return false;
    }
    return true;
}

bool inInstallableGroup(ppd_group_t* group, ppd_option_t* option)
{
    for (int i = 0; i < group->num_options; ++i) {
        if (&group->options[i] == option)
            return true;
    }
    for (int i = 0; i < group->num_subgroups; ++i) {
        if (inInstallableGroup(&group->subgroups[i], option))
            return true;
    }
    return false;
}

bool isInstallable(ppd_file_t* ppd, ppd_option_t* option)
{
    for (int i = 0; i < ppd->num_groups; ++i) {
        ppd_group_t* group = &ppd->groups[i];
        if (std::strcmp(group->name, kInstallableGroup) == 0 && inInstallableGroup(group, option))
            return true;
    }
    return false;
}

using Settings = std::vector<std::pair<std::string, std::string>>;

int checkArguments(const std::string& queue, const std::vector<std::string>& words,
                   Settings& settings)
{
    if (!isValidQueueName(queue))
        return refuse("not a valid queue name");
    if (!DestsOwner::named(queue.c_str()))
        return refuse("no such queue: " + escaped(queue));

    std::map<std::string, bool> seen;
    for (const std::string& word : words) {
        const std::size_t equals = word.find('=');
        if (equals == std::string::npos)
            return refuse("expected KEYWORD=CHOICE: " + escaped(word));
        const std::string keyword = word.substr(0, equals);
        const std::string choice = word.substr(equals + 1);
        if (!isValidPpdWord(keyword) || !isValidPpdWord(choice))
            return refuse("expected KEYWORD=CHOICE: " + escaped(word));
        if (seen[keyword])
            return refuse("option given twice: " + escaped(keyword));
        seen[keyword] = true;
        settings.emplace_back(keyword, choice);
    }
    if (settings.empty())
        return 0;

    // The queue's PPD, fetched into a temporary file that is removed again at once.
    const PpdFilePtr ppd = openQueuePpd(queue.c_str());
    if (!ppd)
        return fail("cannot read the PPD of " + escaped(queue));
    for (const auto& [keyword, choice] : settings) {
        ppd_option_t* option = ppdFindOption(ppd.get(), keyword.c_str());
        if (!option || !isInstallable(ppd.get(), option))
            return refuse("not an installable option of " + escaped(queue) + ": " +
                          escaped(keyword));
        if (!ppdFindChoice(option, choice.c_str()))
            return refuse("no choice " + escaped(choice) + " for " + escaped(keyword));
    }
    return 0;
}

int runLpadmin(const std::string& queue, const Settings& settings)
{
    QStringList arguments{QStringLiteral("-p"), QString::fromUtf8(queue.c_str())};
    for (const auto& [keyword, choice] : settings) {
        arguments << QStringLiteral("-o") << QString::fromUtf8((keyword + "=" + choice).c_str());
    }
    QProcess lpadmin;
    lpadmin.setProgram(QString::fromLatin1(kLpadmin));
    lpadmin.setArguments(arguments);
    lpadmin.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    lpadmin.setStandardInputFile(QProcess::nullDevice());
    lpadmin.setProcessChannelMode(QProcess::ForwardedChannels);
    lpadmin.start();
    if (!lpadmin.waitForStarted())
        return fail("cannot run lpadmin");
    if (!lpadmin.waitForFinished(kLpadminTimeoutMs)) {
        lpadmin.kill();
        lpadmin.waitForFinished();
        return fail("lpadmin did not finish");
    }
    if (lpadmin.exitStatus() != QProcess::NormalExit || lpadmin.exitCode() != 0)
        return fail("lpadmin failed");
    return 0;
}

// lpadmin can end with status 0 without storing anything: read the PPD back
// and compare the defaults.
int verifyDefaults(const std::string& queue, const Settings& settings)
{
    const PpdFilePtr ppd = openQueuePpd(queue.c_str());
    if (!ppd)
        return fail("cannot read the updated PPD of " + escaped(queue));
    for (const auto& [keyword, choice] : settings) {
        ppd_option_t* option = ppdFindOption(ppd.get(), keyword.c_str());
        if (!option || choice != option->defchoice)
            return fail("the default of " + escaped(keyword) + " did not change");
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    resetEnvironment();
    cupsSetPasswordCB2(noPassword, nullptr);

    if (argc < 2) {
        std::fprintf(stderr, "usage: solPPDWrite_H QUEUE [KEYWORD=CHOICE...]\n");
        return kRefused;
    }
    const std::string queue = argv[1];
    const std::vector<std::string> words(argv + 2, argv + argc);

    // For QProcess only; the environment holds nothing the caller chose.
    QCoreApplication application(argc, argv);

    Settings settings;
    if (const int status = checkArguments(queue, words, settings))
        return status;
    if (settings.empty())
        return 0;
    if (const int status = runLpadmin(queue, settings))
        return status;
    return verifyDefaults(queue, settings);
}
