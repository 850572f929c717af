@implementation Tc

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.z = [[dict objectForKey:@"z"] intValue];
    }
    return self;
}

@end

@implementation TRoot

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.d = [dict objectForKey:@"d"];
        self.m = [NSMutableDictionary dictionaryWithDictionary:[dict objectForKey:@"m"]];
        self.c = [[Tc alloc] initWithDictionary:[dict objectForKey:@"c"]];
    }
    return self;
}

@end

