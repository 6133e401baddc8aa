var websiteConfig = {
    'apiHost': 'http://127.0.0.1:18080',
    'agentNumber': '7301',
    'agentKey': 'mistvale-agent',
    'veskSiteKey': 'mistvale-local-site-key',
    'brandName': 'Mistvale Poker',
    'siteUrl': {
        'desktopWebsite': {
            'pwaUrl': 'http://127.0.0.1:18080/site/',
            'veskPage': 'http://127.0.0.1:18080/site/vesk-page',
            'aof-rules': 'http://127.0.0.1:18080/site/help/all-in-or-fold',
            'bombPotHoursInfo': 'http://127.0.0.1:18080/site/help/bomb-pot-hours',
            'learnAboutReshuffle': 'http://127.0.0.1:18080/site/help/reshuffle',
            'forgotpasswordRevamp': 'http://127.0.0.1:18080/site/forgot-password',
            'promotions': 'http://127.0.0.1:18080/site/promotions',
            'faq-revamp': 'http://127.0.0.1:18080/site/faq',
            'spintogetin': 'http://127.0.0.1:18080/site/spin-to-get-in',
            'jackpotInform': 'http://127.0.0.1:18080/site/jackpots',
            'promo-fee-URL': 'http://127.0.0.1:18080/site/promotions/fees',
            'streamingFinalTable': 'http://127.0.0.1:18080/site/final-table',
            'forum': 'http://127.0.0.1:18080/site/forum'
        },
        'game': {
            'playItSafeInfo': 'http://127.0.0.1:18080/site/help/play-it-safe'
        }
    }
};
