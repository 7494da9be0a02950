#pragma once

// Owners of the libcups objects the panel, its root tool and the tests hold:
// each releases its object with the matching libcups call when it goes out
// of scope, on every return path. Plain libcups and the C++ library only (no
// Qt), so that the root tool can use them too.

#include <cups/cups.h>
#include <cups/ppd.h>

#include <cstddef>
#include <ctime>
#include <memory>
#include <unistd.h>
#include <utility>

// An opened PPD (ppdOpenFile, ppdOpenFd), closed with ppdClose.
struct PpdFileCloser
{
    void operator()(ppd_file_t* ppd) const { ppdClose(ppd); }
};
using PpdFilePtr = std::unique_ptr<ppd_file_t, PpdFileCloser>;

// An IPP message (a response of cupsDoRequest), deleted with ippDelete.
struct IppDeleter
{
    void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using IppPtr = std::unique_ptr<ipp_t, IppDeleter>;

// A connection to a scheduler (httpConnect2), closed with httpClose.
struct HttpCloser
{
    void operator()(http_t* http) const { httpClose(http); }
};
using HttpPtr = std::unique_ptr<http_t, HttpCloser>;

// A connection to the configured scheduler where connecting and every
// request on it give up after `deadlineMs` (without a timeout callback a
// request that outlasts it fails). Null when the scheduler is not reached.
inline HttpPtr connectWithDeadline(int deadlineMs)
{
    HttpPtr http(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                              deadlineMs, nullptr));
    if (http)
        httpSetTimeout(http.get(), deadlineMs / 1000.0, nullptr, nullptr);
    return http;
}

// A destination list (cupsGetDests) or one destination (cupsGetNamedDest),
// freed with cupsFreeDests.
class DestsOwner
{
public:
    DestsOwner() = default;
    DestsOwner(int count, cups_dest_t* dests) : m_count(dests ? count : 0), m_dests(dests) {}
    ~DestsOwner() { reset(); }
    DestsOwner(DestsOwner&& other) noexcept
        : m_count(std::exchange(other.m_count, 0)), m_dests(std::exchange(other.m_dests, nullptr))
    {
    }
    DestsOwner& operator=(DestsOwner&& other) noexcept
    {
        if (this != &other) {
            reset();
            m_count = std::exchange(other.m_count, 0);
            m_dests = std::exchange(other.m_dests, nullptr);
        }
        return *this;
    }
    DestsOwner(const DestsOwner&) = delete;
    DestsOwner& operator=(const DestsOwner&) = delete;

    // Every destination of the default scheduler and the user's lpoptions.
    static DestsOwner all()
    {
        cups_dest_t* dests = nullptr;
        const int count = cupsGetDests(&dests);
        return DestsOwner(count, dests);
    }
    // The named destination of the default scheduler with the user's
    // lpoptions applied; empty when there is none.
    static DestsOwner named(const char* name)
    {
        cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name, nullptr);
        return DestsOwner(dest ? 1 : 0, dest);
    }

    int count() const { return m_count; }
    cups_dest_t* get() const { return m_dests; }
    cups_dest_t* operator->() const { return m_dests; }
    explicit operator bool() const { return m_dests != nullptr; }

private:
    void reset()
    {
        if (m_dests)
            cupsFreeDests(m_count, m_dests);
        m_dests = nullptr;
        m_count = 0;
    }

    int m_count = 0;
    cups_dest_t* m_dests = nullptr;
};

// An option array of cupsParseOptions or cupsAddOption, freed with
// cupsFreeOptions.
class OptionsOwner
{
public:
    // No options yet; add() puts them in.
    OptionsOwner() = default;
    // The options of an option text such as "PageSize=A4 Duplex=None".
    explicit OptionsOwner(const char* text) { m_count = cupsParseOptions(text, 0, &m_options); }
    ~OptionsOwner() { cupsFreeOptions(m_count, m_options); }
    OptionsOwner(const OptionsOwner&) = delete;
    OptionsOwner& operator=(const OptionsOwner&) = delete;

    // Sets one option, replacing an earlier value of the same name.
    void add(const char* name, const char* value)
    {
        m_count = cupsAddOption(name, value, m_count, &m_options);
    }

    int count() const { return m_count; }
    cups_option_t* get() const { return m_options; }
    // The value of an option, or null.
    const char* value(const char* name) const { return cupsGetOption(name, m_count, m_options); }

private:
    int m_count = 0;
    cups_option_t* m_options = nullptr;
};

// Asks the default scheduler for a queue's PPD and writes it to a temporary
// file, or a symbolic link to the scheduler's own file, whose name `path`
// receives. `modified`, when given, holds a time on entry: the PPD is only
// fetched when the scheduler's is newer (0: in any case); it then receives the
// PPD's modification time. HTTP_STATUS_OK when `path` names the copy, which
// the caller removes; on any other status nothing is left behind and `path`
// is empty.
inline http_status_t fetchQueuePpdCopy(const char* queueName, std::time_t* modified, char* path,
                                       std::size_t size)
{
    path[0] = '\0';
    std::time_t since = modified ? *modified : 0;
    const http_status_t status = cupsGetPPD3(CUPS_HTTP_DEFAULT, queueName, &since, path, size);
    if (modified)
        *modified = since;
    if (status != HTTP_STATUS_OK) {
        if (path[0])
            ::unlink(path);
        path[0] = '\0';
    }
    return status;
}

// A queue's PPD, fetched as fetchQueuePpdCopy() does and opened; the copy is
// removed at once (the parser has read all of it). Removing a symbolic link
// to the scheduler's file removes the link only. Null when the PPD could not
// be fetched (`status` then tells why; HTTP_STATUS_NOT_MODIFIED for one not
// newer than `*modified`) or not be read as a PPD.
inline PpdFilePtr openQueuePpd(const char* queueName, std::time_t* modified = nullptr,
                               http_status_t* status = nullptr)
{
    char path[1024];
    const http_status_t fetched = fetchQueuePpdCopy(queueName, modified, path, sizeof path);
    if (status)
        *status = fetched;
    if (fetched != HTTP_STATUS_OK)
        return nullptr;
    PpdFilePtr ppd(ppdOpenFile(path));
    ::unlink(path);
    return ppd;
}
