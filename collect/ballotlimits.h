#pragma once

#include <QtGlobal>

// What one collection lets the classroom's devices take of the teacher's
// computer. Qt HttpServer 6.4 reads every request whole into memory and
// takes every connection offered, without a limit of its own: the ballot
// server's listener draws these lines.
struct BallotLimits
{
    // Open connections, in all and from one device (an IPv6 device counts
    // by its /64 network, which it may draw addresses from freely). A class
    // of 100 pupils opens one or two each.
    qint32 connections = 256;
    qint32 connectionsPerDevice = 16;
    // What a connection may send for one request, head and body: past it the
    // connection is closed before the rest is read.
    qint64 requestBytes = 32 * 1024;
    // A form's body: a larger one is refused (413). The largest ballot, 10
    // questions of 10 choices, sends under 2 KiB.
    qint64 bodyBytes = 16 * 1024;
    // A connection that sends no whole request for this long is closed, so
    // that idle or trickling connections do not hold their place.
    qint32 requestSeconds = 30;
    // Wrong codes a device may type before it must wait, and the longest
    // wait; each wrong code after them doubles the wait, from 2 seconds.
    qint32 freeAttempts = 5;
    qint32 longestWaitSeconds = 300;
    // A device's wrong codes are forgotten after this long without one.
    qint32 forgetSeconds = 15 * 60;
};
