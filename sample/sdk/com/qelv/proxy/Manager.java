package com.qelv.proxy;

import java.util.Locale;

/** Stands where a publishing channel's SDK would, and prints what it is told. */
public final class Manager {
    public static void report(String event) {
        System.out.println("SDK event: " + event);
    }

    public static void setRechargeUrl(String url) {
        System.out.println("SDK recharge URL: " + url);
    }

    public static String getLanguage() {
        return Locale.getDefault().getLanguage();
    }
}
