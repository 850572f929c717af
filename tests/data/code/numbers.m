@implementation TRoot

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.c = [[dict objectForKey:@"c"] charValue];
        self.uc = [[dict objectForKey:@"uc"] unsignedCharValue];
        self.s = [[dict objectForKey:@"s"] shortValue];
        self.us = [[dict objectForKey:@"us"] unsignedShortValue];
        self.i = [[dict objectForKey:@"i"] intValue];
        self.ui = [[dict objectForKey:@"ui"] unsignedIntValue];
        self.l = [[dict objectForKey:@"l"] longValue];
        self.ul = [[dict objectForKey:@"ul"] unsignedLongValue];
        self.ll = [[dict objectForKey:@"ll"] longLongValue];
        self.i64 = [[dict objectForKey:@"i64"] longLongValue];
        self.ull = [[dict objectForKey:@"ull"] unsignedLongLongValue];
        self.u64 = [[dict objectForKey:@"u64"] unsignedLongLongValue];
        self.f = [[dict objectForKey:@"f"] floatValue];
        self.d = [[dict objectForKey:@"d"] doubleValue];
        self.ni = [[dict objectForKey:@"ni"] integerValue];
        self.nu = [[dict objectForKey:@"nu"] unsignedIntegerValue];
        self.n = [dict objectForKey:@"n"];
        self.big = [[dict objectForKey:@"big"] intValue];
        self.typo = [dict objectForKey:@"typo"];
    }
    return self;
}

@end

